/*
 * Runs the window that switches between the cheat page and the console page. Init passes the tabs
 * and the console on to the two panels, stores the callbacks and listens to the console itself,
 * for the error marker only. ShowConsole and ShowCheatButtons each set both pages and both header
 * tabs, so one page is active at a time. Closing and the counter switch are left to the callbacks
 * given to Init.
 */
#include "testsuite/GameplayTestSuitePopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "testsuite/GameplayTestSuiteCheatButtonPanel.h"
#include "testsuite/GameplayTestSuiteConsole.h"
#include "testsuite/GameplayTestSuiteConsolePanel.h"
#include "ui/Widgets/ButtonClicks.h"

namespace Game::TestSuite {

namespace {

/// The header tab of the window shown is drawn opaque, the other one dimmed.
void MarkTab(const Engine::Ref<Engine::UI::Button>& tab, bool shown) {
    Engine::UI::Button* button = tab.Get();
    if (Engine::UI::Graphic* picture = button == nullptr ? nullptr : button->targetGraphic()) {
        // Only the alpha changes, so the picture keeps its own colour.
        picture->color.a = shown ? 1.0f : 0.55f;
    }
}

void SetShown(const Engine::Ref<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

} // namespace

void GameplayTestSuitePopup::Awake() {
    UI::ListenToClick(cheatsTabButton, this, &GameplayTestSuitePopup::ShowCheatButtons, true);
    UI::ListenToClick(consoleTabButton, this, &GameplayTestSuitePopup::ShowConsole, true);
    UI::ListenToClick(counterButton, this, &GameplayTestSuitePopup::OnCounterClick, true);
    UI::ListenToClick(closeButton, this, &GameplayTestSuitePopup::OnCloseClick, true);
}

// Mirrors Awake and the listener from Init. The console is held weakly and may already be gone, in
// which case there is nothing to leave.
void GameplayTestSuitePopup::OnDestroy() {
    UI::ListenToClick(cheatsTabButton, this, &GameplayTestSuitePopup::ShowCheatButtons, false);
    UI::ListenToClick(consoleTabButton, this, &GameplayTestSuitePopup::ShowConsole, false);
    UI::ListenToClick(counterButton, this, &GameplayTestSuitePopup::OnCounterClick, false);
    UI::ListenToClick(closeButton, this, &GameplayTestSuitePopup::OnCloseClick, false);
    if (const auto source = console.lock()) {
        source->OnNewLogReceived.RemoveListener(this, &GameplayTestSuitePopup::OnNewLogReceived);
    }
}

void GameplayTestSuitePopup::Init(const std::vector<TabButtonInfo>& tabs, std::function<void()> closeHandler,
                                  std::function<void()> counterSwitch,
                                  const std::shared_ptr<GameplayTestSuiteConsole>& source) {
    onClose = std::move(closeHandler);
    onCounterSwitch = std::move(counterSwitch);
    if (GameplayTestSuiteCheatButtonPanel* panel = cheatButtonPanel.Get()) {
        panel->Init(tabs);
    }
    if (GameplayTestSuiteConsolePanel* panel = consolePanel.Get()) {
        panel->Init(source);
    }
    // Leaving the former console first means that a repeated Init, even with the same console,
    // ends with one listener. A null source leaves the popup without a marker source but otherwise
    // usable.
    if (const auto previous = console.lock()) {
        previous->OnNewLogReceived.RemoveListener(this, &GameplayTestSuitePopup::OnNewLogReceived);
    }
    console = source;
    if (source) {
        source->OnNewLogReceived.AddListener(this, &GameplayTestSuitePopup::OnNewLogReceived);
    }
    // Init always ends on the cheat page, whichever page was open before.
    ShowCheatButtons();
    isInited = true;
}

void GameplayTestSuitePopup::UpdateButtons(const std::vector<TabButtonInfo>& tabs) {
    if (GameplayTestSuiteCheatButtonPanel* panel = cheatButtonPanel.Get()) {
        panel->UpdateButtons(tabs);
    }
}

// Changes only the popup's own object; the page chosen last stays chosen.
void GameplayTestSuitePopup::Show() {
    gameObject().SetActive(true);
}

void GameplayTestSuitePopup::Hide() {
    gameObject().SetActive(false);
}

bool GameplayTestSuitePopup::IsShown() const {
    return gameObject().activeSelf();
}

void GameplayTestSuitePopup::ShowConsole() {
    SetShown(consoleWindow, true);
    SetShown(cheatWindow, false);
    MarkTab(consoleTabButton, true);
    MarkTab(cheatsTabButton, false);
    // Opening the console page counts as having seen the errors, so the marker goes off. Switching
    // to the cheat page leaves it as it is.
    if (Engine::UI::Image* marker = notificationImage.Get()) {
        marker->gameObject().SetActive(false);
    }
}

void GameplayTestSuitePopup::ShowCheatButtons() {
    SetShown(consoleWindow, false);
    SetShown(cheatWindow, true);
    MarkTab(consoleTabButton, false);
    MarkTab(cheatsTabButton, true);
}

// Looks at the page's own active flag, which stays true while the popup around it is hidden. A
// missing window counts as not shown.
bool GameplayTestSuitePopup::IsConsoleShown() const {
    const Engine::GameObject* window = consoleWindow.Get();
    return window != nullptr && window->activeSelf();
}

bool GameplayTestSuitePopup::IsNotificationShown() const {
    const Engine::UI::Image* marker = notificationImage.Get();
    return marker != nullptr && marker->gameObject().activeSelf();
}

void GameplayTestSuitePopup::OnNewLogReceived(const LogMessage& message) {
    // Both checks are needed because the console page stays active inside a hidden popup. An error
    // that arrives then still lights the marker, as does one that arrives while the cheat page is
    // open; a warning never does.
    if (!IsErrorLevel(message.type) || (IsShown() && IsConsoleShown())) {
        return;
    }
    if (Engine::UI::Image* marker = notificationImage.Get()) {
        marker->gameObject().SetActive(true);
    }
}

void GameplayTestSuitePopup::OnCloseClick() {
    // Calling an empty std::function throws, so a popup without a handler ignores the press. The
    // popup doesn't hide itself here; that is up to the handler.
    if (onClose) {
        onClose();
    }
}

void GameplayTestSuitePopup::OnCounterClick() {
    // The same check as for closing: without a handler the press has no effect.
    if (onCounterSwitch) {
        onCounterSwitch();
    }
}

} // namespace Game::TestSuite
