/*
 * Supplies the two entry templates of the upgrade track, the card and the level marker, and the
 * list of upgrade pictures. A template pairs a name with a builder function, which fills the root
 * object it is given. Both builders first give that root the same left-aligned rectangle, then add
 * the view component and store in it the parts that change with the row's state. The texts and the
 * state are left to the views.
 */
#include "scenes/menu/MenuTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MenuLevelView.h"
#include "menu/MenuUpgradeView.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"

namespace Game::Scenes {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::Vector2;

namespace {

using namespace Game::UI::Pivots;
// The card is smaller than its entry, 320 of 360 units wide and 700 of 760 high, which leaves 20
// at each side; two neighbouring cards are thus 40 apart although the row sets no spacing.
constexpr Vector2 CardSize{320.0f, 700.0f};
const Color Gold = Color::FromRgb(0xFFE08A);

// Gives a template's root its rectangle. Anchor and pivot are at the middle of the left edge,
// matching the left-aligned row, and the height is the track's, so entries of different widths
// line up.
Engine::UI::RectTransform& EntryRect(Engine::GameObject& root, float width) {
    auto& rect = root.AddComponent<Engine::UI::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.5f});
    rect.SetAnchorMax({0.0f, 0.5f});
    rect.SetPivot({0.0f, 0.5f});
    rect.SetSizeDelta({width, MenuTrackHeight});
    return rect;
}

/// The buy panel at the foot of the card: the title and the button with the price in stars.
void BuildBuyPanel(Engine::GameObject& card, Game::Menu::MenuUpgradeView& view) {
    // The panel covers the whole card, and its children are placed from the bottom edge: the
    // button spans y 30 to 150 and the title 170 to 280. Hiding the panel hides both.
    Engine::GameObject& panel = Elements::Stretched("BuyPanel", card.transform());
    view.buyPanel = panel;
    Engine::GameObject& title =
        Elements::Rect("Title", panel.transform(), Bottom, Bottom, {0, 170}, {290, 110});
    view.title = Elements::Label(title, "", 36.0f, Wrap::Words);

    Engine::GameObject& buttonObject =
        Elements::Rect("BuyButton", panel.transform(), Bottom, Bottom, {0, 30}, {260, 120});
    Engine::UI::Image& image = Elements::Image(buttonObject, "ui/menu/buy_button", Pointer::Takes);
    auto& button = buttonObject.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    view.buyButton = button;
    UI::ButtonSound::AddTo(buttonObject);
    Engine::GameObject& star =
        Elements::Rect("Star", buttonObject.transform(), {0.0f, 0.5f}, Centre, {62, 4}, {70, 70});
    Elements::Image(star, "star", Pointer::Passes);
    // Moved 34 units right of the button's centre to make room for the star at the left.
    Engine::GameObject& price =
        Elements::Rect("Price", buttonObject.transform(), Centre, Centre, {34, 4}, {150, 90});
    view.buyButtonLabel = Elements::Label(price, "", 60.0f, Wrap::None);
}

// The card itself has the locked look; the reached look is a panel laid over it and the lock. Icon
// and stat are children of the card and not of that panel, so they do not vanish when the panel is
// hidden.
void BuildRow(Engine::GameObject& root) {
    EntryRect(root, MenuUpgradeRowWidth);
    auto& view = root.AddComponent<Game::Menu::MenuUpgradeView>();
    view.sprites = MenuUpgradeSprites();

    Engine::GameObject& card = Elements::Rect("Card", root.transform(), Centre, Centre, {0, 0}, CardSize);
    Elements::SlicedImage(card, "ui/menu/upgrade_card_locked", 40.0f, 0.3f, Pointer::Passes);
    Engine::GameObject& lock = Elements::Rect("Lock", card.transform(), Bottom, Bottom, {0, 90}, {120, 120});
    Elements::Image(lock, "ui/spawn/lock", Pointer::Passes);

    Engine::GameObject& reached = Elements::Stretched("CanBuy", card.transform());
    Elements::SlicedImage(reached, "ui/menu/upgrade_card", 40.0f, 0.3f, Pointer::Passes);
    view.canBuyGo = reached;

    Engine::GameObject& icon = Elements::Rect("Icon", card.transform(), Top, Top, {0, -50}, {210, 210});
    view.icons.emplace_back(Elements::Image(icon, "", Pointer::Passes));
    Engine::GameObject& stat = Elements::Rect("Stat", card.transform(), Top, Top, {0, -280}, {300, 90});
    view.statLabel = Elements::Label(stat, "", 64.0f, Wrap::None, Gold);

    // The mark spans y 90 to 210 and overlaps the buy button at 30 to 150, so the two suit
    // different states of a row; the view holds each separately.
    Engine::GameObject& bought =
        Elements::Rect("Bought", card.transform(), Bottom, Bottom, {0, 90}, {120, 120});
    Elements::Image(bought, "ui/menu/bought", Pointer::Passes);
    view.boughtMark = bought;

    BuildBuyPanel(card, view);
}

void BuildLevelMarker(Engine::GameObject& root) {
    EntryRect(root, MenuLevelMarkerWidth);
    auto& view = root.AddComponent<Game::Menu::MenuLevelView>();
    Engine::GameObject& ring = Elements::Rect("Ring", root.transform(), Centre, Centre, {0, 60}, {170, 170});
    Elements::Image(ring, "ui/menu/level_marker", Pointer::Passes);
    // The filled picture is stretched over the ring, so turning this one object on or off changes
    // the marker's look while the ring stays.
    Engine::GameObject& filled = Elements::Stretched("Filled", ring.transform());
    Elements::Image(filled, "ui/menu/level_marker_filled", Pointer::Passes);
    view.filled = filled;
    Engine::GameObject& label =
        Elements::Rect("Label", root.transform(), Centre, Centre, {0, -90}, {MenuLevelMarkerWidth, 80});
    view.levelLabel = Elements::Label(label, "", 42.0f, Wrap::None, Gold);
}

} // namespace

// Order matters: a new picture whose name contains the key of another stat must come after that
// stat's own picture.
std::vector<std::string> MenuUpgradeSprites() {
    return {"ui/menu/upgrade_health", "ui/menu/upgrade_armor", "ui/menu/upgrade_attack",
            "ui/menu/upgrade_attackrate", "ui/menu/upgrade_abilitycooldown"};
}

Engine::Template MenuUpgradeRowTemplate() {
    return {"MenuUpgradeView", &BuildRow};
}

Engine::Template MenuLevelMarkerTemplate() {
    return {"MenuLevelView", &BuildLevelMarker};
}

} // namespace Game::Scenes
