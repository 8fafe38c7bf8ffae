/*
 * Builds the army interface in code: each builder function makes a tree of rectangles, adds a view
 * component and fills that component's fields with the labels, images and objects it will drive.
 * Two object kinds are registered as templates instead, and the views that need them get a
 * template name, not an object. The builders depend on each other: the limits button is given the
 * popup, and puts a pointer into the spawn panel, so both must exist before it. Control stays with
 * the view components; apart from the popup's close button, no click listener is attached here.
 */
#include "scenes/spawn/ArmyScreenBuilder.h"

#include "app/ScopeContext/ScopeRegistrations.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "localization/LocalizeText.h"
#include "localization/TextKeys.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "location/limits/WarriorsLimitUpgradeButton.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/PartyLimitUpgradeButton.h"
#include "location/spawn/PowerMergePanel.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "progress/BattleHiddenPanel.h"
#include "scenes/TranslatedLabel.h"
#include "services/audio/GameSounds.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/ScaleTween.h"
#include "ui/Widgets/TooltipView.h"
#include "ui/Widgets/UiElements.h"

#include <memory>
#include <string>

namespace Game::Scenes {

namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
namespace TextKeys = Localization::TextKeys;

// These names tie a registration to its user: the same constant goes to Templates::Register and to
// the prefab field of the panel or popup. Changing one side alone would leave the view asking for
// a template nobody registered.
constexpr const char* SpawnUnitButtonTemplate = "SpawnUnitButton";
constexpr const char* WarriorLimitsPanelTemplate = "WarriorLimitsPanel";

using namespace Game::UI::Pivots;

const Engine::Color Gold{1.0f, 0.85f, 0.35f, 1.0f};
const Engine::Color Dim{0.0f, 0.0f, 0.0f, 0.6f};

// Sets how far a spawn button may shrink in the 1040-unit row. With the default gap of 24, five
// buttons need at least 5 × 180 + 4 × 24 = 996 units, which fits; six would need 1200, which
// doesn't.
constexpr float MinSpawnButtonWidth = 180.0f;

// Returns a path relative to the art root, so Art("lock") gives "ui/spawn/lock".
std::string Art(const char* name) {
    return std::string("ui/spawn/") + name;
}

/// A strip along the bottom edge of `parent`, `inset` in from its sides, `bottom` above its bottom edge.
GameObject& BottomStrip(const std::string& name, Engine::Transform& parent, float inset, float bottom,
                        float height) {
    // Both anchors lie on the parent's bottom edge, one at each corner, so the width follows the
    // parent while the height stays fixed. With inset 10, bottom 8 and height 66 in a 250-unit
    // button, the strip is 230 wide and runs from 8 to 74 above the edge.
    GameObject& object = Engine::UI::RectTransform::CreateObject(name, &parent);
    Engine::UI::RectTransform& rect = Elements::RectOf(object);
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 0.0f});
    rect.SetPivot(Bottom);
    rect.SetOffsetMin({inset, bottom});
    rect.SetOffsetMax({-inset, bottom + height});
    return object;
}

/// A message bubble that stands on the top edge of `owner`, hidden until it is shown.
UI::TooltipView& Tooltip(Engine::Transform& owner, Vector2 size, float fontSize) {
    // The bubble's bottom centre is pinned to the owner's top centre with a gap of 12, so a taller
    // bubble grows upwards and never covers its owner.
    GameObject& root = Elements::Rect("Tooltip", owner, Top, Bottom, {0.0f, 12.0f}, size);
    Elements::Image(root, Art("tooltip"), Pointer::Passes);
    auto& tooltip = root.AddComponent<UI::TooltipView>();
    GameObject& text = Elements::Stretched("Text", root.transform(), 14.0f);
    tooltip.label = &Elements::Label(text, "", fontSize, Wrap::Words, Engine::Color::Black());
    tooltip.time = 2.0f;
    return tooltip;
}

// The template's builder captures the size by value, so it doesn't depend on this function's
// arguments still being alive when it runs. The size is fixed at registration: a different one
// needs the template registered again.
void RegisterSpawnUnitButton(float size) {
    Engine::Templates::Register(SpawnUnitButtonTemplate, [size](GameObject& root) {
        auto& rect = root.AddComponent<Engine::UI::RectTransform>();
        rect.SetSizeDelta({size, size});
        // Five kinds still fit the row: the buttons narrow down to their minimum width.
        auto& layout = root.AddComponent<Engine::UI::LayoutElement>();
        // The row reads its widths from this element, not from the size delta set above, so a
        // change of button size has to reach both.
        layout.minWidth = MinSpawnButtonWidth;
        layout.preferredWidth = size;
        layout.preferredHeight = size;
        auto& back = Elements::Image(root, Art("spawn_button_enabled"), Pointer::Takes);
        root.AddComponent<Engine::UI::Button>();
        auto& button = root.AddComponent<Location::Spawn::SpawnUnitButton>();
        // The component gets the background image together with the two sprite paths for it. The
        // image starts with the enabled one, so a fresh button has a picture before its state is
        // first applied.
        button.iconBack = &back;
        button.enableSpawnSprite = Art("spawn_button_enabled");
        button.disableSpawnSprite = Art("spawn_button_disabled");
        button.buttonClickClip = Services::GameSounds::Get(Services::GameSounds::ButtonClick);
        button.spawnClip = Services::GameSounds::Get(Services::GameSounds::Spawn);

        // Locked and Opened are siblings covering the whole button, so switching state means
        // toggling two objects. A fresh button starts with the opened side active and the locked
        // side hidden.
        GameObject& locked = Elements::Stretched("Locked", root.transform());
        Elements::Image(locked, "", Pointer::Passes, Dim);
        locked.SetActive(false);
        button.locked = &locked;
        GameObject& opened = Elements::Stretched("Opened", root.transform());
        button.opened = &opened;

        // The icon is raised 26 units to leave room for the strip below. In a 250-unit button its
        // centre is at 151, so it spans 76 to 226, just above the strips, which end at 74.
        GameObject& icon =
            Elements::Rect("Icon", opened.transform(), Centre, Centre, {0.0f, 26.0f}, {150.0f, 150.0f});
        button.icon = &Elements::Image(icon, "", Pointer::Passes);

        // The counter view and the price view each have a root of their own because they use the
        // same place: the counter covers 10 to 74 above the bottom edge, the price plate 8 to 74.
        // The icon sits outside both, so it doesn't depend on which of them is shown.
        GameObject& counterView = Elements::Stretched("OpenedDefaultView", opened.transform());
        GameObject& counter = BottomStrip("Counter", counterView.transform(), 0.0f, 10.0f, 64.0f);
        button.counterLabel = &Elements::Label(counter, "", 50.0f, Wrap::Words);
        button.openedDefaultView = &counterView;

        GameObject& priceView = Elements::Stretched("OpenedFirstView", opened.transform());
        GameObject& plate = BottomStrip("PricePlate", priceView.transform(), 10.0f, 8.0f, 66.0f);
        Elements::Image(plate, "", Pointer::Passes, Dim);
        // Anchor and pivot are both the top right corner, so the negative offset moves the lock 10
        // units inwards on each axis.
        GameObject& lock = Elements::Rect("Lock", priceView.transform(), TopRight, TopRight, {-10.0f, -10.0f},
                                          {60.0f, 60.0f});
        Elements::Image(lock, Art("lock"), Pointer::Passes);
        GameObject& price = Elements::Stretched("Price", plate.transform());
        button.priceLabel = &Elements::Label(price, "", 38.0f, Wrap::Words, Gold);
        button.openedFirstView = &priceView;

        // No wider than the narrowest button's share of the row, so that the outer ones stay on screen.
        button.infoTooltip = &Tooltip(root.transform(), {230.0f, 170.0f}, 28.0f);
    });
}

// Lays out one row of the limits popup in three columns measured along its 880 units: the icon
// from 20 to 170, the texts and bar from 200 to 560, and the upgrade button from 590 to 860.
// Widening one column means moving its neighbours, since nothing in the row is placed by a layout
// group.
void RegisterWarriorLimitsPanel() {
    Engine::Templates::Register(WarriorLimitsPanelTemplate, [](GameObject& root) {
        constexpr Vector2 size{880.0f, 190.0f};
        auto& rect = root.AddComponent<Engine::UI::RectTransform>();
        rect.SetSizeDelta(size);
        auto& layout = root.AddComponent<Engine::UI::LayoutElement>();
        layout.preferredWidth = size.x;
        layout.preferredHeight = size.y;
        Elements::Image(root, Art("row"), Pointer::Passes);
        auto& panel = root.AddComponent<Location::Limits::WarriorLimitsPanel>();

        GameObject& icon =
            Elements::Rect("UnitIcon", root.transform(), Left, Left, {20.0f, 0.0f}, {150.0f, 150.0f});
        panel.unitIcon = &Elements::Image(icon, "", Pointer::Takes);

        GameObject& locked = Elements::Stretched("LockedPanel", root.transform());
        // The shade has exactly the icon's rectangle and lets the pointer through, so the icon
        // beneath, which takes the pointer, can still be reached while the row is locked.
        GameObject& shade =
            Elements::Rect("Shade", locked.transform(), Left, Left, {20.0f, 0.0f}, {150.0f, 150.0f});
        Elements::Image(shade, "", Pointer::Passes, Dim);
        // Centred on the icon: the lock spans 63 to 127, and its middle, 95, is also the middle of
        // 20 to 170.
        GameObject& lock =
            Elements::Rect("Lock", locked.transform(), Left, Left, {63.0f, 0.0f}, {64.0f, 64.0f});
        Elements::Image(lock, Art("lock"), Pointer::Passes);
        // This caption and the one in OpenedPanel share position and size, so swapping the two
        // panels changes the text in place.
        GameObject& closed =
            Elements::Rect("Caption", locked.transform(), Left, Left, {200.0f, 52.0f}, {360.0f, 50.0f});
        TranslatedLabel(closed, TextKeys::LimitsClosed, 34.0f, Wrap::Words, {0.75f, 0.75f, 0.75f, 1.0f},
                        TextAnchor::MiddleLeft);
        panel.lockedPanel = &locked;

        GameObject& opened = Elements::Stretched("OpenedPanel", root.transform());
        GameObject& caption =
            Elements::Rect("Caption", opened.transform(), Left, Left, {200.0f, 52.0f}, {360.0f, 50.0f});
        TranslatedLabel(caption, TextKeys::LimitsUnitLimit, 34.0f, Wrap::Words, Gold, TextAnchor::MiddleLeft);
        panel.openedPanel = &opened;

        // The number, the bar and the upgrade button are children of the row itself, not of
        // OpenedPanel, so toggling the locked and opened panels doesn't affect them; hiding them
        // for a locked unit takes a separate step.
        GameObject& progressText =
            Elements::Rect("Progress", root.transform(), Left, Left, {200.0f, 0.0f}, {360.0f, 60.0f});
        panel.progressLabel = &Elements::Label(progressText, "", 48.0f, Wrap::Words, Engine::Color::White(),
                                               TextAnchor::MiddleLeft);
        GameObject& bar =
            Elements::Rect("ProgressBar", root.transform(), Left, Left, {200.0f, -55.0f}, {360.0f, 28.0f});
        Elements::Image(bar, Art("bar_back"), Pointer::Passes);
        panel.progress = &Elements::BarFill(bar, Art("bar_fill"), 4.0f, 1.0f);

        GameObject& upgrade =
            Elements::Rect("UpgradeButton", root.transform(), Right, Right, {-20.0f, 0.0f}, {270.0f, 130.0f});
        auto& view = upgrade.AddComponent<UI::ButtonView>();
        // A neutral picture: the view tints it green while the level is affordable, grey otherwise.
        view.image = &Elements::Image(upgrade, Art("button_plain"), Pointer::Takes);
        view.enableColor = {0.45f, 0.85f, 0.35f, 1.0f};
        view.disableColor = {0.5f, 0.5f, 0.52f, 1.0f};
        view.button = &upgrade.AddComponent<Engine::UI::Button>();
        UI::ButtonSound::AddTo(upgrade);
        GameObject& price = Elements::Stretched("Price", upgrade.transform(), 8.0f);
        view.priceLabel = &Elements::Label(price, "", 40.0f, Wrap::Words);
        panel.upgradeButtonView = &view;
        // The bubble is wider than its button and reaches beyond the row: centred at 725, it ends
        // at 935 of 880. With the row 40 units inside a window that starts at 60, that is 1035 on
        // the 1080-unit canvas, so there is little room to widen it.
        panel.tooltip = &Tooltip(upgrade.transform(), {420.0f, 150.0f}, 32.0f);
    });
}

// Builds the fixed parts of the panel and hands them to its component; the buttons themselves are
// not made here. With the default settings the parts stack without overlap inside the 460-unit
// root: the row from 40 to 290, the bar from 325 to 365 and the caption from 371 to 431.
Location::Spawn::SpawnUnitsPanel& BuildSpawnUnitsPanel(Engine::Transform& canvas,
                                                       const ArmyScreenSettings& settings) {
    const float rowHeight = settings.spawnButtonSize;
    GameObject& root =
        Elements::Rect("SpawnUnitsPanel", canvas, Bottom, Bottom, {0.0f, 0.0f}, {1080.0f, 460.0f});
    auto& panel = root.AddComponent<Location::Spawn::SpawnUnitsPanel>();
    panel.spawnUnitButtonPrefab = SpawnUnitButtonTemplate;
    panel.defaultPartyColor = settings.defaultPartyColor;
    panel.maxPartyColor = settings.maxPartyColor;

    // The party bar and its caption belong to the board's phases: the battle hides them.
    GameObject& party = Elements::Stretched("PartyBar", root.transform());
    party.AddComponent<Progress::BattleHiddenPanel>();
    // The setting gives the bar's centre but the rectangle is placed by its bottom edge, so half
    // the height comes off: 345 - 20 = 325.
    GameObject& bar = Elements::Rect("PartyLimitBar", party.transform(), Bottom, Bottom,
                                     {0.0f, settings.partyBarInset - settings.partyBarSize.y / 2.0f},
                                     settings.partyBarSize);
    Elements::Image(bar, Art("bar_back"), Pointer::Passes);
    panel.partyLimitProgressBar = &Elements::BarFill(bar, Art("bar_fill"), 5.0f, 0.0f);
    // Starts 6 units above the bar's top edge: 345 + 20 + 6 = 371. Because it is derived from the
    // bar's settings, the caption follows when the bar is moved or resized.
    GameObject& caption =
        Elements::Rect("PartyLabel", party.transform(), Bottom, Bottom,
                       {0.0f, settings.partyBarInset + settings.partyBarSize.y / 2.0f + 6.0f},
                       {settings.partyBarSize.x, 60.0f});
    // The panel writes the caption as the party fills.
    panel.partyLabel = &Elements::Label(caption, "", 42.0f, Wrap::Words);

    // Three buttons of 250 with gaps of 24 take 798 of the 1040 units and keep their preferred
    // width. Five would take 1346, so they shrink to (1040 - 96) / 5 = 188.8 each, still above the
    // minimum.
    GameObject& buttons = Elements::Rect("Buttons", root.transform(), Bottom, Bottom,
                                         {0.0f, settings.spawnButtonsInset}, {1040.0f, rowHeight});
    auto& row = buttons.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.spacing = settings.spawnButtonSpacing;
    row.childAlignment = TextAnchor::MiddleCenter;
    // Lets the group set the widths from each button's layout element; without it the buttons
    // would keep their full size and five would run past the row.
    row.childControlWidth = true;
    // Spare width is not shared out, so a short row stays a centred cluster of normal buttons
    // instead of stretching across the screen.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    panel.butttonsContainer = &buttons.transform();

    // The pointer layer has the geometry of the row, so a button's local position is the pointer's too.
    GameObject& pointers = Elements::Rect("Pointers", root.transform(), Bottom, Bottom,
                                          {0.0f, settings.spawnButtonsInset}, {1040.0f, rowHeight});
    // The pointer has two levels: the panel positions the outer object, and the tooltip view bobs
    // its first child. Keep Hand as the first child; the tutorial later adds a caption under the
    // same object.
    GameObject& pointer =
        Elements::Rect("SpawnTooltip", pointers.transform(), Centre, Centre, {0.0f, 0.0f}, {0.0f, 0.0f});
    // A pivot of -0.6 lies 0.6 × 120 = 72 units below the picture's bottom edge, so at rest the
    // hand covers 72 to 192 above the pointer's centre.
    GameObject& hand =
        Elements::Rect("Hand", pointer.transform(), Centre, {0.5f, -0.6f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    Elements::Image(hand, Art("pointer_hand"), Pointer::Passes);
    auto& spawnPointer = pointer.AddComponent<UI::TooltipView>();
    spawnPointer.bobHeight = 70.0f;
    spawnPointer.bobInRealTime = false;
    panel.spawnTooltip = spawnPointer;
    return panel;
}

// The inset setting gives the label's centre, while the rectangle hangs from its top edge. Half of
// the 90-unit height is therefore added back: -250 + 45 = -205 puts the top 205 and the centre 250
// below the screen's top.
Location::Spawn::PowerMergePanel& BuildPowerMergePanel(Engine::Transform& canvas,
                                                       const ArmyScreenSettings& settings) {
    GameObject& root = Elements::Rect("PowerMergePanel", canvas, Top, Top,
                                      {0.0f, -settings.powerLabelInset + 45.0f}, {520.0f, 90.0f});
    auto& panel = root.AddComponent<Location::Spawn::PowerMergePanel>();
    GameObject& label = Elements::Stretched("PowerLabel", root.transform());
    panel.powerLabel = &Elements::Label(label, "", 64.0f, Wrap::Words);
    // The tween sits on the label, so the panel's own rectangle is not scaled. Scale and duration
    // come from the panel class, which keeps its timing and the animation in step.
    auto& pop = label.AddComponent<UI::ScaleTween>();
    pop.startScale = Location::Spawn::PowerMergePanel::PopScale;
    pop.duration = Location::Spawn::PowerMergePanel::PopDuration;
    pop.ease = Engine::Ease::OutQuad;
    panel.powerPop = pop;
    return panel;
}

// Takes no parent canvas because it creates one, whose sorting order places the popup above the
// other screens. The whole tree is built while active, and its root is switched off at the end;
// the canvas itself stays active.
Location::Limits::WarriorsLimitsPopup& BuildWarriorsLimitsPopup(const ArmyScreenSettings& settings) {
    auto& popupCanvas = Engine::UI::Canvas::Create("WarriorsLimitsCanvas", settings.popupSortingOrder);
    GameObject& root = Elements::Stretched("WarriorsLimitsPopup", popupCanvas.transform());
    Elements::Image(root, "", Pointer::Takes, Dim); // takes the pointer: nothing under the popup reacts
    auto& popup = root.AddComponent<Location::Limits::WarriorsLimitsPopup>();
    popup.panelPrefab = WarriorLimitsPanelTemplate;

    GameObject& window =
        Elements::Rect("Window", root.transform(), Centre, Centre, {0.0f, 0.0f}, {960.0f, 1270.0f});
    Elements::Image(window, Art("window"), Pointer::Takes);
    GameObject& title =
        Elements::Rect("Title", window.transform(), Top, Top, {0.0f, -40.0f}, {700.0f, 90.0f});
    TranslatedLabel(title, TextKeys::LimitsTitle, 62.0f, Wrap::Words, Gold);
    // Built before the rows, so that a row's tooltip draws over it rather than under it.
    GameObject& close = Elements::Rect("CloseButton", window.transform(), TopRight, TopRight,
                                       {-24.0f, -24.0f}, {110.0f, 110.0f});
    Elements::Image(close, Art("button_close"), Pointer::Takes);
    auto& closeButton = close.AddComponent<Engine::UI::Button>();
    UI::ButtonSound::AddTo(close);
    // The listener keeps a copy of this handle rather than a plain reference to the popup. If the
    // popup is gone when the click arrives, Get() returns null and the click does nothing.
    Engine::Ref<Location::Limits::WarriorsLimitsPopup> target = popup;
    closeButton.onClick.AddListener([target] {
        if (Location::Limits::WarriorsLimitsPopup* live = target.Get()) {
            live->OnCloseClick();
        }
    });
    // The area holds five rows: 5 × 190 + 4 × 24 = 1046 of its 1060 units. A sixth would need 1260
    // and run out of the window, as nothing here scrolls.
    GameObject& panels =
        Elements::Rect("Panels", window.transform(), Top, Top, {0.0f, -170.0f}, {880.0f, 1060.0f});
    auto& column = panels.AddComponent<Engine::UI::VerticalLayoutGroup>();
    column.spacing = 24.0f;
    column.childAlignment = TextAnchor::UpperCenter;
    // With expansion off in both directions the rows keep their own size and gather at the top,
    // however few there are.
    column.childForceExpandWidth = false;
    column.childForceExpandHeight = false;
    popup.panelsParent = &panels.transform();

    root.SetActive(false);
    return popup;
}

// Besides its own button this wires two other views: the button receives the popup, and the spawn
// panel receives the pointer that lives under this button. That is why both are passed by
// reference and must already be built.
Location::Limits::WarriorsLimitUpgradeButton&
BuildWarriorsLimitUpgradeButton(Engine::Transform& canvas, Location::Limits::WarriorsLimitsPopup& popup,
                                Location::Spawn::SpawnUnitsPanel& spawnPanel,
                                const ArmyScreenSettings& settings) {
    GameObject& root = Elements::Rect("WarriorsLimitButton", canvas, BottomLeft, BottomLeft,
                                      settings.limitsButtonPosition, settings.limitsButtonSize);
    Elements::Image(root, Art("limits_button"), Pointer::Takes);
    root.AddComponent<Engine::UI::Button>();
    root.AddComponent<Progress::BattleHiddenPanel>();
    UI::ButtonSound::AddTo(root);
    auto& button = root.AddComponent<Location::Limits::WarriorsLimitUpgradeButton>();
    button.popup = popup;
    GameObject& caption = Elements::Stretched("Caption", root.transform(), 10.0f);
    TranslatedLabel(caption, TextKeys::LimitsButton, 44.0f, Wrap::Words);
    // The positive offset pushes the badge 14 units past the button's top right corner on both
    // axes. It starts hidden, and the button component gets the object to switch it on.
    GameObject& marker =
        Elements::Rect("UpgradeMarker", root.transform(), TopRight, TopRight, {14.0f, 14.0f}, {60.0f, 60.0f});
    Elements::Image(marker, Art("marker"), Pointer::Passes);
    marker.SetActive(false);
    button.upgradeMarker = &marker;

    // The panel puts the pointer at the zero point of its parent: the button's centre, not its corner. The
    // hand bobs up from the pointer's own zero point, so its picture hangs above that point (its pivot lies
    // below it): at the low point of the bob its tip stays over the button's top edge, clear of the caption.
    GameObject& anchor =
        Elements::Rect("UpgradeTooltipAnchor", root.transform(), Centre, Centre, {0.0f, 0.0f}, {0.0f, 0.0f});
    GameObject& pointer =
        Elements::Rect("UpgradeTooltip", anchor.transform(), Centre, Centre, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The pivot lies 0.4 × 120 = 48 units below the picture, so at rest the hand covers 48 to 168
    // above the button's centre. The default button's top edge is at 75.
    GameObject& hand =
        Elements::Rect("Hand", pointer.transform(), Centre, {0.5f, -0.4f}, {0.0f, 0.0f}, {120.0f, 120.0f});
    Elements::Image(hand, Art("pointer_hand"), Pointer::Passes);
    auto& upgradePointer = pointer.AddComponent<UI::TooltipView>();
    upgradePointer.bobInRealTime = false;
    spawnPanel.upgradeTooltip = upgradePointer;
    return button;
}

// Here the button component works through a ButtonView, which holds the image, the price label and
// the clickable button, so the view has to be filled and handed over as buttonView.
Location::Spawn::PartyLimitUpgradeButton& BuildPartyLimitUpgradeButton(Engine::Transform& canvas,
                                                                       const ArmyScreenSettings& settings) {
    GameObject& root = Elements::Rect("PartyLimitButton", canvas, BottomRight, BottomRight,
                                      settings.partyLimitButtonPosition, settings.partyLimitButtonSize);
    root.AddComponent<Progress::BattleHiddenPanel>();
    auto& view = root.AddComponent<UI::ButtonView>();
    // The same plate as the unit limits button; the view tints it grey while the wallet cannot pay.
    view.image = &Elements::Image(root, Art("limits_button"), Pointer::Takes);
    // Unlike the upgrade button in the limits row, no enabled colour is set, so the view's default
    // applies when the limit can be bought.
    view.disableColor = {0.5f, 0.5f, 0.52f, 1.0f};
    view.button = &root.AddComponent<Engine::UI::Button>();
    // Taking 16 off the button's width leaves 8 units free on each side: 196 becomes 180. The
    // caption hangs from the top edge and the price stands on the bottom one.
    GameObject& caption = Elements::Rect("Caption", root.transform(), Top, Top, {0.0f, -8.0f},
                                         {settings.partyLimitButtonSize.x - 16.0f, 52.0f});
    TranslatedLabel(caption, Localization::TextKeys::SpawnPartyLimitUp, 34.0f, Wrap::Words);
    GameObject& price = Elements::Rect("Price", root.transform(), Bottom, Bottom, {0.0f, 8.0f},
                                       {settings.partyLimitButtonSize.x - 16.0f, 50.0f});
    view.priceLabel = &Elements::Label(price, "", 34.0f, Wrap::Words);
    auto& button = root.AddComponent<Location::Spawn::PartyLimitUpgradeButton>();
    button.buttonView = &view;
    return button;
}

} // namespace

// The order matters. Both templates are registered before the views that refer to them by name,
// and the spawn panel and popup are built before the limits button, which dereferences their
// pointers. The builders return references, so each field of the result is set on return.
ArmyScreenViews BuildArmyScreen(Engine::UI::Canvas& canvas, const ArmyScreenSettings& settings) {
    RegisterSpawnUnitButton(settings.spawnButtonSize);
    RegisterWarriorLimitsPanel();
    ArmyScreenViews views;
    views.powerMergePanel = &BuildPowerMergePanel(canvas.transform(), settings);
    views.spawnUnitsPanel = &BuildSpawnUnitsPanel(canvas.transform(), settings);
    views.warriorsLimitsPopup = &BuildWarriorsLimitsPopup(settings);
    views.warriorsLimitUpgradeButton = &BuildWarriorsLimitUpgradeButton(
        canvas.transform(), *views.warriorsLimitsPopup, *views.spawnUnitsPanel, settings);
    views.partyLimitUpgradeButton = &BuildPartyLimitUpgradeButton(canvas.transform(), settings);
    return views;
}

// The fields of ArmyScreenViews default to null, so a scene that built only some of the screens
// can pass what it has; a missing view is skipped instead of registered as null. The other three
// views are not registered here.
void RegisterArmyScreenViews(Engine::DI::ContainerBuilder& builder, const ArmyScreenViews& views) {
    if (views.spawnUnitsPanel != nullptr) {
        App::RegisterSceneComponent(builder, views.spawnUnitsPanel);
    }
    if (views.warriorsLimitsPopup != nullptr) {
        App::RegisterSceneComponent(builder, views.warriorsLimitsPopup);
    }
}

} // namespace Game::Scenes
