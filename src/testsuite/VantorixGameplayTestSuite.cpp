/*
 * Joins the registered buttons, a log console, a shake detector and a frame counter to one popup.
 * Registering a button only fills tabButtons; the popup receives that list whenever it is shown,
 * or on UpdateButtons once it is initialised. Each Update handles pending log entries, the Space
 * key, the shake detector and last OnUpdateEvent, which the counter listens to while it is on. The
 * suite is registered from its construction, but it reacts to shakes and log entries only between
 * Awake and OnDestroy.
 */
#include "testsuite/VantorixGameplayTestSuite.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testsuite/GameplayTestSuiteConsole.h"
#include "testsuite/GameplayTestSuitePopup.h"
#include "testsuite/GameplayTestSuiteTexts.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game::TestSuite {

namespace {

#ifdef NDEBUG
// One setting for the whole process instead of a member, so it can be set before a suite exists.
bool opensOnInput = false;
#else
bool opensOnInput = true;
#endif

constexpr float CounterSmoothing = 0.1f;

} // namespace

// The cast yields nullptr also when another ICheatsConsole, such as a test's fake, is registered;
// that case logs no warning.
VantorixGameplayTestSuite* VantorixGameplayTestSuite::Instance() {
    return dynamic_cast<VantorixGameplayTestSuite*>(ICheatsConsole::Instance());
}

bool VantorixGameplayTestSuite::OpensOnInput() {
    return opensOnInput;
}

void VantorixGameplayTestSuite::SetOpensOnInput(bool opens) {
    opensOnInput = opens;
}

VantorixGameplayTestSuite::VantorixGameplayTestSuite()
    : gameplayTestSuiteConsole(std::make_shared<GameplayTestSuiteConsole>()) {
    SetInstance(this);
}

// Repeats the end of OnDestroy for a suite destroyed without it, so Dispose has to bear a second
// call.
VantorixGameplayTestSuite::~VantorixGameplayTestSuite() {
    gameplayTestSuiteConsole->Dispose();
    ClearInstance(this);
}

void VantorixGameplayTestSuite::Awake() {
    gameplayTestSuiteConsole->OnNewLogReceived.AddListener(this,
                                                           &VantorixGameplayTestSuite::OnNewLogReceived);
    shakeDetector.Init();
    shakeDetector.OnShaked.AddListener(this, &VantorixGameplayTestSuite::OnShaked);
    if (Engine::UI::Text* label = fpsText.Get()) {
        label->gameObject().SetActive(counterActive);
    }
    SetNotification(false);
}

void VantorixGameplayTestSuite::OnDestroy() {
    shakeDetector.OnShaked.RemoveListener(this, &VantorixGameplayTestSuite::OnShaked);
    OnUpdateEvent.RemoveListener(this, &VantorixGameplayTestSuite::OnCounterUpdate);
    gameplayTestSuiteConsole->OnNewLogReceived.RemoveListener(this,
                                                              &VantorixGameplayTestSuite::OnNewLogReceived);
    gameplayTestSuiteConsole->Dispose();
    ClearInstance(this);
}

void VantorixGameplayTestSuite::Update() {
    gameplayTestSuiteConsole->DeliverPending();
    if (OpensOnInput() && Engine::Input::GetKeyDown(Engine::KeyCode::Space)) {
        ShowPopup();
        OnOpenedTestPopupEvent.Invoke();
    }
    shakeDetector.Refresh();
    OnUpdateEvent.Invoke();
}

void VantorixGameplayTestSuite::ClearTabButtonsInfo() {
    tabButtons.clear();
}

// Tabs keep the order of their first button: adding A/x, B/y and A/z gives tab A with x and z,
// then tab B with y.
void VantorixGameplayTestSuite::AddButton(const std::string& tabName, const std::string& buttonName,
                                          ButtonCallback buttonCallback) {
    auto tab = std::find_if(tabButtons.begin(), tabButtons.end(),
                            [&](const TabButtonInfo& info) { return info.name == tabName; });
    if (tab == tabButtons.end()) {
        tabButtons.push_back({tabName, {}});
        // push_back may move the tabs in memory, so the iterator is taken anew.
        tab = std::prev(tabButtons.end());
    }
    tab->testButtonsByTab.push_back({tabName, buttonName, std::move(buttonCallback)});
}

void VantorixGameplayTestSuite::UpdateButtons() {
    GameplayTestSuitePopup* popup = buttonsPopup.Get();
    // Before the first opening there are no views to renew; ShowPopup hands over the whole list
    // then.
    if (popup != nullptr && popup->IsInited()) {
        popup->UpdateButtons(tabButtons);
    }
}

void VantorixGameplayTestSuite::SetSortingOrder(int sortingOrder) {
    if (Engine::UI::Canvas* overlay = canvas.Get()) {
        overlay->sortingOrder = sortingOrder;
    }
}

void VantorixGameplayTestSuite::ShowPopup() {
    GameplayTestSuitePopup* popup = buttonsPopup.Get();
    if (popup == nullptr) {
        return;
    }
    if (!popup->IsInited()) {
        // The callbacks capture this, so the popup must not call them after the suite is gone.
        popup->Init(
            tabButtons, [this] { ClosePopup(); }, [this] { SwitchCounter(); }, gameplayTestSuiteConsole);
    } else {
        popup->UpdateButtons(tabButtons);
    }
    popup->Show();
    SetNotification(false);
}

void VantorixGameplayTestSuite::ClosePopup() {
    if (GameplayTestSuitePopup* popup = buttonsPopup.Get()) {
        popup->Hide();
    }
    // Raised even when there is no popup to hide.
    OnClosedTestPopupEvent.Invoke();
}

bool VantorixGameplayTestSuite::IsPopupShown() const {
    const GameplayTestSuitePopup* popup = buttonsPopup.Get();
    return popup != nullptr && popup->IsShown();
}

void VantorixGameplayTestSuite::SwitchCounter() {
    counterActive = !counterActive;
    if (Engine::UI::Text* label = fpsText.Get()) {
        label->gameObject().SetActive(counterActive);
    }
    // Listening only while the counter is on leaves deltaTime frozen while it is off; switched on
    // again, the average resumes from the old value.
    if (counterActive) {
        OnUpdateEvent.AddListener(this, &VantorixGameplayTestSuite::OnCounterUpdate);
    } else {
        OnUpdateEvent.RemoveListener(this, &VantorixGameplayTestSuite::OnCounterUpdate);
    }
}

void VantorixGameplayTestSuite::OnCounterUpdate() {
    // Each frame moves the average a tenth of the way: from 0.02 s, a frame of 0.04 s gives 0.022
    // s, shown as 46 after 45.45 is rounded up.
    deltaTime += (Engine::Time::unscaledDeltaTime() - deltaTime) * CounterSmoothing;
    if (Engine::UI::Text* label = fpsText.Get(); label != nullptr && deltaTime > 0.0f) {
        label->text = fmt::format(fmt::runtime(GameplayTestSuiteTexts::FramesPerSecond),
                                  static_cast<int>(std::ceil(1.0f / deltaTime)));
    }
}

void VantorixGameplayTestSuite::OnShaked() {
    if (OpensOnInput()) {
        ShowPopup();
    }
}

void VantorixGameplayTestSuite::OnNewLogReceived(const LogMessage& message) {
    // No marker appears where input cannot open the popup, nor while the popup is shown, since
    // closing it would not hide the marker.
    if (IsErrorLevel(message.type) && OpensOnInput() && !IsPopupShown()) {
        SetNotification(true);
    }
}

void VantorixGameplayTestSuite::SetNotification(bool shown) {
    if (Engine::UI::Image* marker = notificationImage.Get()) {
        marker->gameObject().SetActive(shown);
    }
}

} // namespace Game::TestSuite
