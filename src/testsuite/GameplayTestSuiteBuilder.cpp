/*
 * Builds the overlay as a tree of objects under one canvas and wires the references its components
 * need. Build registers the templates, creates the canvas with the suite, then adds the frame
 * counter, the error marker and the popup; the popup makes its header buttons and the cheat and
 * console windows. Each window helper returns its main component for the caller to store. Tabs,
 * cheat buttons, pages and console lines are only described as templates here, and the panels
 * receive the template names.
 */
#include "testsuite/GameplayTestSuiteBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "testsuite/GameplayTestSuiteButton.h"
#include "testsuite/GameplayTestSuiteButtonsContainer.h"
#include "testsuite/GameplayTestSuiteCheatButtonPanel.h"
#include "testsuite/GameplayTestSuiteConsolePanel.h"
#include "testsuite/GameplayTestSuiteLogInfoViewPopup.h"
#include "testsuite/GameplayTestSuiteLogItemView.h"
#include "testsuite/GameplayTestSuitePopup.h"
#include "testsuite/GameplayTestSuiteTabButton.h"
#include "testsuite/GameplayTestSuiteTexts.h"
#include "testsuite/VantorixGameplayTestSuite.h"
#include "ui/Widgets/Pivots.h"
#include "ui/Widgets/UiElements.h"

namespace Game::TestSuite {
namespace {

using Elements = UI::UiElements;
using Pointer = Elements::Pointer;
using Wrap = Elements::Wrap;
using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::TextAnchor;
using Texts = GameplayTestSuiteTexts;

using namespace Game::UI::Pivots;

const Color Backdrop{0.0f, 0.0f, 0.0f, 0.7f};
const Color WindowColor{0.09f, 0.11f, 0.16f, 1.0f};
const Color ButtonColor{0.26f, 0.36f, 0.55f, 1.0f};
const Color TabColor{0.85f, 0.9f, 1.0f, 0.6f};
const Color LineColor{1.0f, 1.0f, 1.0f, 0.06f};
const Color Red{1.0f, 0.0f, 0.0f, 1.0f};

// Places a header button by its left edge `x`. Callers step by 240 for a width of 220: 30, 270,
// 510 and 750, the last ending at 970 of the window's 1000. The button ends 124 below the top,
// within the 150 that both windows leave free.
Engine::UI::Button& HeaderButton(Engine::Transform& parent, const std::string& name, const std::string& text,
                                 float x) {
    GameObject& object = Elements::Rect(name, parent, TopLeft, TopLeft, {x, -24.0f}, {220.0f, 100.0f});
    return Elements::TextButton(object, text, 40.0f, ButtonColor, 6.0f);
}

// Registers functions that fill the root of a copy, so the texts stay empty here; tab buttons and
// cheat buttons get theirs from Init. The names must be registered before a panel copies them.
void RegisterTemplates() {
    Engine::Templates::Register(GameplayTestSuiteBuilder::TabButtonTemplate, [](GameObject& root) {
        Elements::LayoutItem(root, {240.0f, 84.0f});
        auto& image = Elements::Image(root, "", Pointer::Takes, TabColor);
        auto& button = root.AddComponent<Engine::UI::Button>();
        button.SetTargetGraphic(&image);
        GameObject& label = Elements::Stretched("Label", root.transform(), 6.0f);
        auto& view = root.AddComponent<GameplayTestSuiteTabButton>();
        view.label = &Elements::Label(label, "", 36.0f, Wrap::None, Color::Black());
        view.image = image;
        view.button = button;
    });
    Engine::Templates::Register(GameplayTestSuiteBuilder::ButtonTemplate, [](GameObject& root) {
        auto& rect = root.AddComponent<Engine::UI::RectTransform>();
        // On a page this size gives way to the container's `cellSize`, which Arrange writes to the
        // buttons.
        rect.SetSizeDelta({300.0f, 110.0f});
        auto& button = Elements::TextButton(root, "", 36.0f, ButtonColor, 6.0f);
        auto& view = root.AddComponent<GameplayTestSuiteButton>();
        view.label = Elements::TextButtonLabel(root);
        view.button = button;
    });
    Engine::Templates::Register(GameplayTestSuiteBuilder::ButtonsContainerTemplate, [](GameObject& root) {
        root.AddComponent<Engine::UI::RectTransform>();
        Elements::Stretch(root);
        auto& container = root.AddComponent<GameplayTestSuiteButtonsContainer>();
        // Three cells of 300 with two gaps of 20 take 940, the exact width of the page area (1000
        // less 30 on either side), so changing one of these numbers affects the others.
        container.columns = 3;
        container.cellSize = {300.0f, 110.0f};
        container.spacing = {20.0f, 20.0f};
    });
    Engine::Templates::Register(GameplayTestSuiteBuilder::LogItemTemplate, [](GameObject& root) {
        Elements::LayoutItem(root, {920.0f, 58.0f});
        // This image takes the pointer over the full line for the button on the same object; the
        // level bar lets it pass.
        Elements::Image(root, "", Pointer::Takes, LineColor);
        auto& view = root.AddComponent<GameplayTestSuiteLogItemView>();
        view.button = &root.AddComponent<Engine::UI::Button>();
        GameObject& level =
            Elements::Rect("Level", root.transform(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0, 0}, {10.0f, 50.0f});
        view.levelImage = &Elements::Image(level, "", Pointer::Passes);
        GameObject& label = Elements::Stretched("Label", root.transform());
        Elements::RectOf(label).SetOffsetMin({22.0f, 0.0f});
        view.label = &Elements::Label(label, "", 28.0f, Wrap::None, Color::White(), TextAnchor::MiddleLeft);
    });
}

// Builds just the frame of the cheat window: the panel fills the tab row and the page area from
// the template names when it gets its tabs.
GameplayTestSuiteCheatButtonPanel& BuildCheatWindow(Engine::Transform& window) {
    GameObject& root = Elements::Stretched("CheatWindow", window);
    Elements::RectOf(root).SetOffsetMax({0.0f, -150.0f});
    auto& panel = root.AddComponent<GameplayTestSuiteCheatButtonPanel>();
    panel.tabButtonPrefab = GameplayTestSuiteBuilder::TabButtonTemplate;
    panel.buttonPrefab = GameplayTestSuiteBuilder::ButtonTemplate;
    panel.buttonContainerPrefab = GameplayTestSuiteBuilder::ButtonsContainerTemplate;

    GameObject& tabs =
        Elements::Rect("TabButtons", root.transform(), TopLeft, TopLeft, {30.0f, 0.0f}, {940.0f, 84.0f});
    Elements::Line(tabs, false, 16.0f);
    panel.tabButtonsParent = &tabs.transform();

    // The page area starts 120 below the top of the cheat window, clear of the tab row of 84, and
    // is 1500 high (1800 less 150, 120 and 30). Eleven rows of 110 with ten gaps of 20 take 1410;
    // a twelfth would need 1540.
    GameObject& pages = Elements::Stretched("Pages", root.transform());
    Elements::RectOf(pages).SetOffsetMin({30.0f, 30.0f});
    Elements::RectOf(pages).SetOffsetMax({-30.0f, -120.0f});
    panel.buttonContainersParent = &pages.transform();

    GameObject& empty = Elements::Rect("Empty", root.transform(), Centre, Centre, {0, 0}, {900.0f, 100.0f});
    Elements::Label(empty, Texts::NoCheats, 40.0f, Wrap::Words, {0.7f, 0.7f, 0.7f, 1.0f});
    empty.SetActive(false);
    panel.emptyLabel = empty;
    return panel;
}

// Builds the view of one console entry, hidden at first. Its opaque, full-size image takes the
// pointer, so the lines and buttons under it cannot be pressed while it shows.
GameplayTestSuiteLogInfoViewPopup& BuildLogInfo(Engine::Transform& window) {
    GameObject& root = Elements::Stretched("LogInfo", window);
    Elements::Image(root, "", Pointer::Takes, WindowColor);
    auto& info = root.AddComponent<GameplayTestSuiteLogInfoViewPopup>();
    GameObject& level =
        Elements::Rect("Level", root.transform(), TopLeft, TopLeft, {30.0f, -30.0f}, {14.0f, 180.0f});
    info.levelImage = &Elements::Image(level, "", Pointer::Passes);
    GameObject& message =
        Elements::Rect("Message", root.transform(), TopLeft, TopLeft, {60.0f, -30.0f}, {880.0f, 260.0f});
    info.messageLabel =
        &Elements::Label(message, "", 32.0f, Wrap::Words, Color::White(), TextAnchor::UpperLeft);
    GameObject& stack =
        Elements::Rect("StackTrace", root.transform(), TopLeft, TopLeft, {30.0f, -310.0f}, {910.0f, 1000.0f});
    info.stackTraceLabel =
        &Elements::Label(stack, "", 22.0f, Wrap::Words, {0.75f, 0.78f, 0.85f, 1.0f}, TextAnchor::UpperLeft);
    // The two buttons sit 170 to either side of the centre: at 300 wide they span -320 to -20 and
    // 20 to 320, a gap of 40.
    GameObject& copy =
        Elements::Rect("CopyButton", root.transform(), Bottom, Bottom, {-170.0f, 30.0f}, {300.0f, 100.0f});
    info.copyButton = &Elements::TextButton(copy, Texts::CopyEntry, 38.0f, ButtonColor);
    GameObject& back =
        Elements::Rect("BackButton", root.transform(), Bottom, Bottom, {170.0f, 30.0f}, {300.0f, 100.0f});
    info.closeButton = &Elements::TextButton(back, Texts::Back, 38.0f, ButtonColor);
    root.SetActive(false);
    return info;
}

GameplayTestSuiteConsolePanel& BuildConsoleWindow(Engine::Transform& window) {
    GameObject& root = Elements::Stretched("ConsoleWindow", window);
    Elements::RectOf(root).SetOffsetMax({0.0f, -150.0f});
    auto& panel = root.AddComponent<GameplayTestSuiteConsolePanel>();
    panel.visibleLines = GameplayTestSuiteBuilder::VisibleLogLines;

    // The height has to hold `visibleLines` rows: 19 of 58 with 18 gaps of 16 take 1390 of the
    // 1420, and a twentieth would need 1464. Raise the count, the row height or the gap only
    // together with this size.
    GameObject& lines =
        Elements::Rect("Lines", root.transform(), TopLeft, TopLeft, {30.0f, 0.0f}, {940.0f, 1420.0f});
    Elements::Line(lines, true, 16.0f);
    panel.itemsManager.logItemPrefab = GameplayTestSuiteBuilder::LogItemTemplate;
    panel.itemsManager.parent = &lines.transform();

    // Each row names the panel field its button goes into, as a pointer to member, so one loop
    // makes and wires all four. `x` runs 30, 270, 510, 750, which puts the last right edge at 970
    // of 1000.
    const struct {
        const char* name;
        const char* text;
        Engine::Ref<Engine::UI::Button> GameplayTestSuiteConsolePanel::*button;
    } buttons[] = {
        {"OlderButton", "Older", &GameplayTestSuiteConsolePanel::olderButton},
        {"NewerButton", "Newer", &GameplayTestSuiteConsolePanel::newerButton},
        {"ClearButton", Texts::Clear, &GameplayTestSuiteConsolePanel::clearButton},
        {"CopyButton", Texts::Copy, &GameplayTestSuiteConsolePanel::copyButton},
    };
    float x = 30.0f;
    for (const auto& entry : buttons) {
        GameObject& object = Elements::Rect(entry.name, root.transform(), {0.0f, 0.0f}, {0.0f, 0.0f},
                                            {x, 30.0f}, {220.0f, 100.0f});
        panel.*entry.button = &Elements::TextButton(object, entry.text, 36.0f, ButtonColor);
        x += 240.0f;
    }
    panel.logInfoViewPopup = BuildLogInfo(root.transform());
    return panel;
}

GameplayTestSuitePopup& BuildPopup(Engine::Transform& canvas) {
    GameObject& root = Elements::Stretched("Popup", canvas);
    Elements::Image(root, "", Pointer::Takes, Backdrop); // nothing under the overlay takes the pointer
    auto& popup = root.AddComponent<GameplayTestSuitePopup>();

    GameObject& window =
        Elements::Rect("Window", root.transform(), Centre, Centre, {0, 0}, {1000.0f, 1800.0f});
    Elements::Image(window, "", Pointer::Takes, WindowColor);
    popup.cheatsTabButton = &HeaderButton(window.transform(), "CheatsTab", Texts::CheatsTab, 30.0f);
    auto& consoleTab = HeaderButton(window.transform(), "ConsoleTab", Texts::ConsoleTab, 270.0f);
    popup.consoleTabButton = &consoleTab;
    // A child of the console tab, so it moves and hides with it; it sits 12 in from the tab's top
    // right corner.
    GameObject& marker =
        Elements::Rect("Marker", consoleTab.transform(), TopRight, Centre, {-12.0f, -12.0f}, {30.0f, 30.0f});
    popup.notificationImage = &Elements::Image(marker, "", Pointer::Passes, Red);
    marker.SetActive(false);
    popup.counterButton = &HeaderButton(window.transform(), "CounterButton", Texts::Counter, 510.0f);
    popup.closeButton = &HeaderButton(window.transform(), "CloseButton", Texts::Close, 750.0f);

    popup.cheatButtonPanel = BuildCheatWindow(window.transform());
    GameplayTestSuiteConsolePanel& console = BuildConsoleWindow(window.transform());
    popup.consolePanel = console;
    popup.cheatWindow = popup.cheatButtonPanel->gameObject();
    popup.consoleWindow = console.gameObject();
    // The two windows fill the same place, so only one may be active; the cheat window is the one
    // left on.
    console.gameObject().SetActive(false);
    root.SetActive(false);
    return popup;
}

} // namespace

// Every call makes a new canvas and suite and registers the templates again; EnsureBuilt is the
// way to reuse a registered suite.
VantorixGameplayTestSuite& GameplayTestSuiteBuilder::Build() {
    // Nothing wakes before every designer value is set, also outside a scene build.
    const Engine::Runtime::AwakeBatch batch(Engine::Runtime::Require());
    RegisterTemplates();
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create(ObjectName, DefaultSortingOrder);
    // The layout is in units of a 1080 by 1920 screen. A match of 1 scales by height alone, so the
    // 1800-high window keeps 120 units to spare while the width in units follows the aspect.
    canvas.referenceResolution = {1080.0f, 1920.0f};
    canvas.matchWidthOrHeight = 1.0f;
    canvas.gameObject().DontDestroyOnLoad();
    auto& suite = canvas.gameObject().AddComponent<VantorixGameplayTestSuite>();
    suite.canvas = canvas;

    GameObject& fps =
        Elements::Rect("FpsText", canvas.transform(), TopLeft, TopLeft, {20.0f, -20.0f}, {320.0f, 60.0f});
    suite.fpsText =
        &Elements::Label(fps, "", 40.0f, Wrap::None, {0.4f, 1.0f, 0.4f, 1.0f}, TextAnchor::MiddleLeft);
    fps.SetActive(false);
    GameObject& marker = Elements::Rect("Notification", canvas.transform(), TopRight, TopRight,
                                        {-20.0f, -20.0f}, {36.0f, 36.0f});
    suite.notificationImage = &Elements::Image(marker, "", Pointer::Passes, Red);
    marker.SetActive(false);
    suite.buttonsPopup = BuildPopup(canvas.transform());
    return suite;
}

VantorixGameplayTestSuite& GameplayTestSuiteBuilder::EnsureBuilt() {
    // The cast gives null both when nothing is registered and when the registered console is of
    // another type; either way a new suite is built.
    if (auto* registered = dynamic_cast<VantorixGameplayTestSuite*>(ICheatsConsole::Registered())) {
        return *registered;
    }
    return Build();
}

} // namespace Game::TestSuite
