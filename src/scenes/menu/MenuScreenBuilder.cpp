/*
 * Assembles the menu screen in code: two tab views, the play button, the stars panel and the tab
 * bar. Each helper creates objects under the canvas and stores references to them in the view that
 * works with them, so the views hold their widgets without looking them up. BuildMenuScreen sets
 * the order, since later parts need earlier ones: the stars panel adds its counter to the upgrades
 * view, and the tab buttons name the objects they show. The upgrade cards are not made here; the
 * upgrades view gets templates for them.
 */
#include "scenes/menu/MenuScreenBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "localization/TextKeys.h"
#include "menu/MenuFightView.h"
#include "menu/MenuTabButton.h"
#include "menu/MenuUi.h"
#include "menu/MenuUpgradeAnimation.h"
#include "menu/MenuUpgradesView.h"
#include "scenes/MenuScene.h"
#include "scenes/TranslatedLabel.h"
#include "scenes/menu/MenuTemplates.h"
#include "ui/Widgets/ButtonSound.h"
#include "ui/Widgets/FlyerView.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiCounter.h"
#include "ui/Widgets/UiElements.h"

#include <string>
#include <string_view>

namespace Game::Scenes {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

using namespace Game::UI::Pivots;
const Color Gold = Color::FromRgb(0xFFE08A);
// Shared by the bar and its buttons, so that the buttons fill the bar's full height.
constexpr float TabBarHeight = 200.0f;

/// The stars held, at the top left: a picture and a counter.
GameObject& BuildStarsPanel(Engine::Transform& canvas, Menu::MenuUpgradesView& upgrades) {
    // Anchor and pivot are both the top-left corner and y grows upwards, so {30, -30} is a margin
    // of 30 units from the left and top edges.
    GameObject& panel = Elements::Rect(std::string(MenuScene::StarsPanelName), canvas, TopLeft, TopLeft,
                                       {30, -30}, {320, 120});
    Elements::SlicedImage(panel, "ui/menu/counter_panel", 40.0f, 0.3f, Pointer::Passes);
    GameObject& star = Elements::Rect("Star", panel.transform(), {0.0f, 0.5f}, Centre, {64, 0}, {96, 96});
    Elements::Image(star, "star", Pointer::Passes);
    // The star is 96 wide around x = 64 and so ends at 112; the amount starts at 124 and ends at
    // 304, inside the panel's 320. Changing one of these sizes means checking the others.
    GameObject& amount =
        Elements::Rect("Amount", panel.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {124, 0}, {180, 100});
    Engine::UI::Text& label =
        Elements::Label(amount, "0", 64.0f, Wrap::None, Color::White(), Engine::UI::TextAnchor::MiddleLeft);
    auto& counter = amount.AddComponent<UI::UiCounter>();
    counter.label = label;
    // The panel hangs on the canvas, outside the upgrades tab, yet its counter is added to that
    // tab's view; the view must therefore exist before the panel is built.
    upgrades.coins.emplace_back(counter);
    return panel;
}

/// The fight tab: the location's number, name and picture.
Menu::MenuFightView& BuildFightView(Engine::Transform& canvas) {
    GameObject& tab = Elements::Stretched("FightView", canvas);
    auto& view = tab.AddComponent<Menu::MenuFightView>();

    GameObject& picture =
        Elements::Rect("LocationImage", tab.transform(), {0.5f, 0.56f}, Centre, {0, 0}, {600.0f, 600.0f});
    view.locationImage = Elements::Image(picture, "ui/menu/location", Pointer::Passes);
    auto& flyer = picture.AddComponent<UI::FlyerView>();
    // The x and z amplitudes are zero, so the picture floats up and down without drifting
    // sideways.
    flyer.amplitudes = {0.0f, 14.0f, 0.0f};
    flyer.duration = 3.0f;

    // On a canvas 1920 units high the anchors 0.84 and 0.78 lie about 115 units apart, which is
    // half of this label's height plus half of the name's (70 + 45), so the two lines meet without
    // overlapping.
    GameObject& index = Elements::Rect("LocationIndexLabel", tab.transform(), {0.5f, 0.84f}, Centre, {0, 0},
                                       {900.0f, 140.0f});
    view.locationIndexLabel = Elements::Label(index, "", 96.0f, Wrap::Words);
    GameObject& name =
        Elements::Rect("LocationNameLabel", tab.transform(), {0.5f, 0.78f}, Centre, {0, 0}, {900.0f, 90.0f});
    view.locationNameLabel = Elements::Label(name, "", 56.0f, Wrap::Words, Gold);
    return view;
}

/// The big play button; a click starts the current location.
GameObject& BuildPlayButton(Engine::Transform& canvas, Menu::MenuUi& menu) {
    // The button is a child of the canvas and not of the fight view, so hiding that view does not
    // hide it; the fight tab has to list it as a target of its own. On a canvas 1920 units high
    // its lower edge is at 480 - 110 = 370, clear of the tab bar.
    GameObject& object = Elements::Rect(std::string(MenuScene::PlayButtonName), canvas, {0.5f, 0.25f}, Centre,
                                        {0, 0}, {620.0f, 220.0f});
    Engine::UI::Image& image = Elements::Image(object, "ui/menu/play_button", Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&image);
    // No click handler is attached here; the menu gets the reference to the button.
    menu.playButton = button;
    UI::ButtonSound::AddTo(object);
    GameObject& label = Elements::Rect("Label", object.transform(), Centre, Centre, {0, 0}, {600.0f, 200.0f});
    TranslatedLabel(label, Localization::TextKeys::MenuPlayButton, 96.0f, Wrap::None);
    return object;
}

/// The level progress: "Level N" over a bar filled by the upgrades of the level bought so far.
void BuildLevelProgress(GameObject& tab, Menu::MenuUpgradesView& view) {
    GameObject& label =
        Elements::Rect("LevelLabel", tab.transform(), {0.5f, 0.765f}, Centre, {0, 0}, {700.0f, 80.0f});
    view.levelLabels.emplace_back(Elements::Label(label, "", 56.0f, Wrap::None, Gold));
    GameObject& bar =
        Elements::Rect("LevelBar", tab.transform(), {0.5f, 0.725f}, Centre, {0, 0}, {700.0f, 44.0f});
    Elements::SlicedImage(bar, "ui/menu/level_bar_bg", 22.0f, 0.45f, Pointer::Passes);
    GameObject& fill = Elements::Stretched("Fill", bar.transform(), 6.0f);
    Elements::SlicedImage(fill, "ui/menu/level_bar_fill", 16.0f, 0.45f, Pointer::Passes);
    Engine::UI::RectTransform& fillRect = Elements::RectOf(fill);
    // The fill is stretched over the bar, then its right anchor is pulled to x = 0, so the bar
    // starts empty. The view gets the rectangle, not the image: a right anchor of 0.5 would end
    // the fill near the middle of the bar.
    fillRect.SetAnchorMax({0.0f, 1.0f});
    view.levelBars.emplace_back(fillRect);
}

/// The track: a scroll area as wide as the screen whose content lines the upgrade cards up in a row.
void BuildTrack(GameObject& tab, Menu::MenuUpgradesView& view) {
    // Rect takes a single anchor point, so the area is first made with width 0 and its x anchors
    // are spread to 0 and 1 afterwards. The width of 0 then means no difference from the parent's
    // width, while the equal y anchors keep the height at MenuTrackHeight.
    GameObject& area =
        Elements::Rect("Track", tab.transform(), {0.5f, 0.45f}, Centre, {0, 0}, {0.0f, MenuTrackHeight});
    Engine::UI::RectTransform& areaRect = Elements::RectOf(area);
    areaRect.SetAnchorMin({0.0f, 0.45f});
    areaRect.SetAnchorMax({1.0f, 0.45f});
    // Takes the pointer everywhere on the track, so it can be dragged between the cards too.
    Elements::Image(area, "", Pointer::Takes, Color{0.0f, 0.0f, 0.0f, 0.0f});
    auto& scroll = area.AddComponent<Engine::UI::ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;

    // Anchor and pivot are at the middle of the left edge, so the content grows to the right from
    // the start of the track as its width increases from 0.
    GameObject& content = Elements::Rect("Content", area.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0},
                                         {0.0f, MenuTrackHeight});
    auto& row = content.AddComponent<Engine::UI::HorizontalLayoutGroup>();
    row.childAlignment = Engine::UI::TextAnchor::MiddleLeft;
    // Without forced expansion the group does not spread spare room among the entries, so cards
    // and level markers can keep their different widths of 360 and 250.
    row.childForceExpandWidth = false;
    row.childForceExpandHeight = false;
    scroll.content = Elements::RectOf(content);
    // The track area is its own viewport; there is no separate object between it and the content.
    scroll.viewport = areaRect;
    view.scrollRect = scroll;
    // The row content is both what the scroll area moves and the root given to the view, along
    // with the templates of the two kinds of entry.
    view.root = Elements::RectOf(content);
    view.rowTemplate = MenuUpgradeRowTemplate();
    view.levelTemplate = MenuLevelMarkerTemplate();
}

/// The upgrades tab: its title, the level progress and the track.
Menu::MenuUpgradesView& BuildUpgradesView(Engine::Transform& canvas) {
    GameObject& tab = Elements::Stretched(std::string(MenuScene::UpgradesViewName), canvas);
    auto& view = tab.AddComponent<Menu::MenuUpgradesView>();
    // The title has the same anchor and size as the location's number on the fight tab, so the
    // heading keeps its place when the tabs change.
    GameObject& title = Elements::Rect("Title", tab.transform(), {0.5f, 0.84f}, Centre, {0, 0}, {900, 140});
    TranslatedLabel(title, Localization::TextKeys::MenuUpgrades, 96.0f, Wrap::None);
    BuildLevelProgress(tab, view);
    BuildTrack(tab, view);

    auto& animator = tab.AddComponent<Engine::Animator>();
    // The controller comes from MenuUpgradeAnimation, and BuildMenuScreen later adds a component
    // of that class to this same object.
    animator.SetController(Menu::MenuUpgradeAnimation::CreateController());
    view.viewAnimator = animator;
    return view;
}

/// One button of the tab bar: its background, picture and name.
Menu::MenuTabButton& BuildTabButton(GameObject& bar, const std::string& name, float x,
                                    const std::string& icon, std::string_view textKey) {
    // Each button is 540 wide and placed by its left edge, so x = 0 and x = 540 fill the 1080
    // units of the bar exactly. A third tab would need new widths.
    GameObject& object =
        Elements::Rect(name, bar.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {x, 0}, {540.0f, TabBarHeight});
    Engine::UI::Image& background = Elements::SlicedImage(object, "ui/menu/tab", 30.0f, 0.3f, Pointer::Takes);
    auto& button = object.AddComponent<Engine::UI::Button>();
    button.SetTargetGraphic(&background);
    UI::ButtonSound::AddTo(object);
    auto& tab = object.AddComponent<Menu::MenuTabButton>();
    tab.bg = background;
    tab.selectedSprite = "ui/menu/tab_selected";
    // This is the same picture the background was created with, so the button looks deselected
    // until its sprite is changed; keep the two names equal.
    tab.deselectedSprite = "ui/menu/tab";
    tab.button = button;
    // The icon spans y -26 to 74 and the label -90 to -30 around the button's centre, so both fit
    // in its height of 200 with a gap of 4 units.
    GameObject& picture = Elements::Rect("Icon", object.transform(), Centre, Centre, {0, 24}, {100, 100});
    Elements::Image(picture, icon, Pointer::Passes);
    GameObject& label = Elements::Rect("Label", object.transform(), Centre, Centre, {0, -60}, {500, 60});
    tab.label = TranslatedLabel(label, textKey, 44.0f, Wrap::None);
    return tab;
}

/// The badge over the upgrades tab that tells an upgrade can be bought.
GameObject& BuildBadge(Menu::MenuTabButton& tab) {
    // The badge's centre, {62, 70}, lies near the icon's upper right corner at {50, 74}. It lets
    // the pointer pass, so a click on it still reaches the tab button.
    GameObject& badge = Elements::Rect("Notificator", tab.transform(), Centre, Centre, {62, 70}, {64, 64});
    Elements::Image(badge, "ui/menu/badge", Pointer::Passes);
    auto& flyer = badge.AddComponent<UI::FlyerView>();
    flyer.amplitudes = {0.0f, 6.0f, 0.0f};
    flyer.duration = 1.2f;
    return badge;
}

} // namespace

// Builds the views first, then the parts that refer to them, and hands the tabs to the menu at the
// end. The stars panel and the tab bar are in neither tab's target views, so they do not belong to
// one tab.
void BuildMenuScreen(Engine::UI::Canvas& canvas, Menu::MenuUi& menu) {
    Engine::Transform& parent = canvas.transform();
    Menu::MenuFightView& fight = BuildFightView(parent);
    GameObject& play = BuildPlayButton(parent, menu);
    Menu::MenuUpgradesView& upgrades = BuildUpgradesView(parent);
    GameObject& stars = BuildStarsPanel(parent, upgrades);

    GameObject& bar = Elements::Rect(std::string(MenuScene::TabBarName), parent, {0.5f, 0.0f}, {0.5f, 0.0f},
                                     {0, 0}, {1080.0f, TabBarHeight});
    Menu::MenuTabButton& fightTab =
        BuildTabButton(bar, "FightTab", 0.0f, "sword", Localization::TextKeys::MenuFightTab);
    // Of the two tabs just this one is marked as the default.
    fightTab.isDefault = true;
    fightTab.targetViews = {Engine::Ref<GameObject>(fight.gameObject()), Engine::Ref<GameObject>(play)};
    Menu::MenuTabButton& upgradesTab = BuildTabButton(bar, "UpgradesTab", 540.0f, "ui/menu/tab_upgrades",
                                                      Localization::TextKeys::MenuUpgrades);
    upgradesTab.targetViews = {Engine::Ref<GameObject>(upgrades.gameObject())};
    upgrades.notificator = BuildBadge(upgradesTab);

    // Added here and not in BuildUpgradesView because its target, the stars panel, can be built
    // only after the upgrades view exists.
    auto& bounce = upgrades.gameObject().AddComponent<Menu::MenuUpgradeAnimation>();
    bounce.targets = {Engine::Ref<Engine::Transform>(stars.transform())};

    menu.tabs = {Engine::Ref<Menu::MenuTabView>(fight), Engine::Ref<Menu::MenuTabView>(upgrades)};
}

} // namespace Game::Scenes
