/*
 * Builds the tile choice window, its cards and the cells on them in code and registers each as a
 * named template. The three are linked by name: the window's content holds the card template's
 * name, and a card holds the cell template's. While building, the functions also hand the
 * components the labels, containers and button view they refer to. Separately, buff sprite paths
 * are derived from the buff type names.
 */
#include "location/tiles/templates/CellsTileTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LocalizeText.h"
#include "location/tiles/CellsTileCard.h"
#include "location/tiles/CellsTileCell.h"
#include "location/tiles/ChooseCellsTileModal.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalTweenAnimation.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/UiElements.h"

#include <cctype>

namespace Game::Location::Tiles {

using Buffs::EntityBuffType;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::RectTransform;
using Engine::UI::Text;
using Engine::UI::TextAnchor;

namespace {

constexpr const char* PanelSprite = "ui/tiles/panel";
constexpr const char* CardSprite = "ui/tiles/card";
constexpr const char* ButtonSprite = "ui/tiles/button";
constexpr const char* CellSprite = "ui/tiles/cell";

using Elements = UI::UiElements;

/// A child rectangle anchored at one point of its parent, its pivot in the middle.
GameObject& MakeRect(const std::string& name, Engine::Transform& parent, Vector2 anchor, Vector2 position,
                     Vector2 size) {
    return Elements::Rect(name, parent, anchor, {0.5f, 0.5f}, position, size);
}

/// A picture with rounded corners that keep their size however the rectangle is stretched.
Image& AddRounded(GameObject& object, const char* sprite, Engine::Color color, float corner) {
    return Elements::SlicedImage(object, sprite, corner, 0.25f, Elements::Pointer::Takes, color);
}

Text& AddLabel(GameObject& object, float fontSize, Engine::Color color, bool wrapping) {
    return Elements::Label(object, {}, fontSize, wrapping ? Elements::Wrap::Words : Elements::Wrap::None,
                           color);
}

/// A label that shows the text of `key` and follows a change of language.
Text& AddLocalizedLabel(GameObject& object, float fontSize, Engine::Color color, bool wrapping,
                        const std::string& key) {
    Text& label = AddLabel(object, fontSize, color, wrapping);
    object.AddComponent<Localization::LocalizeText>().Id = key;
    return label;
}

void BuildCell(GameObject& root, const CellsTileTemplates::Looks& looks) {
    root.AddComponent<RectTransform>().SetSizeDelta({looks.cellSize, looks.cellSize});
    auto& cell = root.AddComponent<Tiles::CellsTileCell>();
    auto& bg = root.AddComponent<Image>();
    bg.sprite = CellSprite;
    bg.color = looks.cell;
    bg.raycastTarget = false;
    cell.bg = bg;
    GameObject& buff = Elements::Stretched("Buff", root.transform());
    // The size delta of a stretched rectangle is added to its parent's size: a cell of 80 gives
    // -20, so a picture of 60 with a margin of 10 on each side.
    buff.GetComponent<RectTransform>()->SetSizeDelta({-looks.cellSize * 0.25f, -looks.cellSize * 0.25f});
    auto& picture = buff.AddComponent<Image>();
    picture.raycastTarget = false;
    cell.buff = picture;
}

void BuildButton(GameObject& object, const CellsTileTemplates::Looks& looks, Tiles::CellsTileCard& card) {
    Image& image = AddRounded(object, ButtonSprite, looks.button, 40.0f);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    UI::ButtonSound::AddTo(object);
    GameObject& header = Elements::Stretched("Label", object.transform());
    Text& label = AddLocalizedLabel(header, looks.buttonFontSize, looks.buttonText, false, looks.chooseLabel);
    auto& view = object.AddComponent<UI::ButtonView>();
    view.button = button;
    view.image = image;
    view.headerLabel = label;
    view.enableColor = looks.button;
    view.enableAltColor = looks.button;
    card.chooseButton = view;
}

void BuildCard(GameObject& root, const CellsTileTemplates::Looks& looks) {
    root.AddComponent<RectTransform>().SetSizeDelta(looks.cardSize);
    auto& layout = root.AddComponent<Engine::UI::LayoutElement>();
    // The row in BuildModal does not force its children to expand, so these preferred sizes are
    // what it has to go by for a card.
    layout.preferredWidth = looks.cardSize.x;
    layout.preferredHeight = looks.cardSize.y;
    // AddRounded makes a picture that takes the pointer; the card's background gives that up, so
    // taps are left to the choose button.
    AddRounded(root, CardSprite, looks.card, 36.0f).raycastTarget = false;
    auto& card = root.AddComponent<Tiles::CellsTileCard>();
    card.cellsTileCellPrefab = CellsTileTemplates::CellsTileCell;

    // Leaves 14 units free on either side: a card 300 wide gives 272.
    const float inner = looks.cardSize.x - 28.0f;
    // Offsets run from the card's top edge to the rectangle's middle, so this label covers 30 to
    // 120 below the edge.
    GameObject& name = MakeRect("NameLabel", root.transform(), {0.5f, 1.0f}, {0.0f, -75.0f}, {inner, 90.0f});
    card.nameLabel = AddLabel(name, looks.nameFontSize, looks.nameText, false);

    // The square the tile is drawn in; the tile is scaled in on its own child.
    GameObject& area = MakeRect("CellsArea", root.transform(), {0.5f, 1.0f}, {0.0f, -290.0f}, {inner, inner});
    AddRounded(area, CardSprite, looks.cellsArea, 28.0f).raycastTarget = false;
    GameObject& panel = Elements::Stretched("CellsPanel", area.transform());
    card.cellsPanel = panel.transform();
    // A rectangle of no size in the middle of the panel, so positions inside it count from the
    // centre of the area.
    GameObject& cells =
        MakeRect("CellsContainer", panel.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    card.cellsTileContainer = cells.transform();

    // Covers 480 to 730 below the top. The square area above ends at 290 plus half of inner, so it
    // stays clear of the text while inner is at most 380.
    GameObject& desc =
        MakeRect("DescLabel", root.transform(), {0.5f, 1.0f}, {0.0f, -605.0f}, {inner, 250.0f});
    card.descLabel = AddLabel(desc, looks.descFontSize, looks.descText, true);

    // Anchored to the bottom edge and covers 30 to 160 above it; a card therefore needs a height
    // of at least 890 (730 + 160) to keep button and description apart.
    GameObject& button =
        MakeRect("ChooseButton", root.transform(), {0.5f, 0.0f}, {0.0f, 95.0f}, {inner, 130.0f});
    BuildButton(button, looks, card);
}

void BuildModal(GameObject& root, const CellsTileTemplates::Looks& looks) {
    root.AddComponent<RectTransform>();
    root.AddComponent<Engine::UI::Canvas>();
    root.AddComponent<Engine::UI::CanvasGroup>();
    auto& modal = root.AddComponent<UI::CanvasModal>();
    // ChooseCellsTileModal::Init adds cards without removing earlier ones, so a window used twice
    // would show the old offer beside the new one.
    modal.isReusable = false;

    // Takes every tap outside the panel: the window closes only through a choice.
    Elements::Stretched("Dim", root.transform()).AddComponent<Image>().color = looks.dim;

    GameObject& panel = MakeRect("Panel", root.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, looks.panelSize);
    AddRounded(panel, PanelSprite, looks.panel, 56.0f);
    auto& animation = root.AddComponent<UI::ModalTweenAnimation>();
    animation.panel = panel.transform();

    GameObject& title = MakeRect("Title", panel.transform(), {0.5f, 1.0f}, {0.0f, -80.0f},
                                 {looks.panelSize.x - 80.0f, 110.0f});
    AddLocalizedLabel(title, looks.titleFontSize, looks.titleText, false, looks.title);

    // Room for three cards and the two gaps between them, matching MaxRewardCount in
    // ChoosingCellsController: cards of 300 with a spacing of 20 need 940. A larger offer needs
    // this changed as well.
    const float rowWidth = looks.cardSize.x * 3.0f + looks.cardSpacing * 2.0f;
    GameObject& cards =
        MakeRect("Cards", panel.transform(), {0.5f, 0.5f}, {0.0f, -60.0f}, {rowWidth, looks.cardSize.y});
    auto& row = cards.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.spacing = looks.cardSpacing;
    row.childAlignment = TextAnchor::MiddleCenter;
    // Without forced expansion a shorter offer keeps its card size and spacing and is centred in
    // the row.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;

    auto& content = root.AddComponent<Tiles::ChooseCellsTileModal>();
    content.cardPrefab = CellsTileTemplates::CellsTileCard;
    content.cardContainer = cards.transform();
}

std::string BuffSpriteBase(EntityBuffType type) {
    if (type == EntityBuffType::None) {
        return {};
    }
    std::string name = Buffs::ToString(type);
    for (char& c : name) {
        // tolower is undefined for negative values other than EOF, which a plain char may hold,
        // hence the cast through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "ui/tiles/buff_" + name;
}

} // namespace

// Each builder captures its own copy of looks, so it does not depend on how long the caller's
// object lives.
void CellsTileTemplates::RegisterAll(const Looks& looks) {
    Engine::Templates::Register(CellsTileCell, [looks](GameObject& root) { BuildCell(root, looks); });
    Engine::Templates::Register(CellsTileCard, [looks](GameObject& root) { BuildCard(root, looks); });
    Engine::Templates::Register(ChooseCellsTileModal, [looks](GameObject& root) { BuildModal(root, looks); });
}

std::string CellsTileTemplates::BuffSprite(EntityBuffType type) {
    return BuffSpriteBase(type);
}

std::string CellsTileTemplates::BuffSpriteMonochrome(EntityBuffType type) {
    const std::string base = BuffSpriteBase(type);
    // Keeps the result for None empty; appending the suffix would turn it into the path "_mono".
    return base.empty() ? base : base + "_mono";
}

// A type named Abc would get ui/tiles/buff_abc and ui/tiles/buff_abc_mono. None is skipped, as its
// paths are empty.
std::vector<Buffs::BuffSpriteInfo> CellsTileTemplates::BuffSprites() {
    std::vector<Buffs::BuffSpriteInfo> sprites;
    for (const auto& entry : Buffs::EntityBuffTypeNames) {
        if (entry.value != EntityBuffType::None) {
            sprites.emplace_back(entry.value, BuffSprite(entry.value), BuffSpriteMonochrome(entry.value));
        }
    }
    return sprites;
}

} // namespace Game::Location::Tiles
