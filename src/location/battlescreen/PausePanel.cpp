/*
 * Freezes and unfreezes the game by setting the global time scale, with the paused flag deciding
 * which way a call may go. Pause stores the current scale and Resume puts it back, so the two must
 * alternate, and the flag turns repeated calls into no-ops. The buttons, the back key, leaving to
 * the menu and the destruction of the panel all go through this pair. The services taken in Inject
 * are optional, and each use checks for null.
 */
#include "location/battlescreen/PausePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "services/audio/IWorldSounds.h"
#include "ui/Modals/IModalsController.h"
#include "ui/Modals/ModalsInfo.h"
#include "ui/Settings/SettingsModal.h"

namespace Game::Location::BattleScreen {

void PausePanel::Inject(Engine::DI::Container& container) {
    modalsInfo = container.TryResolve<UI::ModalsInfo>();
    modals = container.TryResolve<UI::IModalsController>();
    worldSounds = container.TryResolve<Services::IWorldSounds>();
}

void PausePanel::Awake() {
    ListenTo(pauseButton.Get(), &PausePanel::Pause);
    ListenTo(resumeButton.Get(), &PausePanel::Resume);
    ListenTo(settingsButton.Get(), &PausePanel::OpenSettings);
    ListenTo(leaveButton.Get(), &PausePanel::LeaveToMenu);
    if (Engine::UI::Button* settings = settingsButton.Get()) {
        // HasSettingsWindow reads what Inject stored, so Inject has to run before Awake; otherwise
        // the button would be hidden even when the window exists.
        settings->gameObject().SetActive(HasSettingsWindow());
    }
    if (Engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

void PausePanel::OnDestroy() {
    StopListening(pauseButton.Get(), &PausePanel::Pause);
    StopListening(resumeButton.Get(), &PausePanel::Resume);
    StopListening(settingsButton.Get(), &PausePanel::OpenSettings);
    StopListening(leaveButton.Get(), &PausePanel::LeaveToMenu);
    Resume(); // the next scene does not start frozen
}

void PausePanel::Pause() {
    // A second Pause would store the scale 0 that the first one set, and Resume would then leave
    // the game frozen.
    if (paused) {
        return;
    }
    paused = true;
    // The scale need not be 1: a game running at 2 stores 2, stops at 0 and goes on at 2.
    scaleBeforePause = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0.0f);
    if (worldSounds != nullptr) {
        worldSounds->PauseWorldSounds();
    }
    if (Engine::GameObject* shown = panel.Get()) {
        shown->SetActive(true);
    }
}

void PausePanel::Resume() {
    if (!paused) {
        return;
    }
    paused = false;
    Engine::Time::SetTimeScale(scaleBeforePause);
    if (worldSounds != nullptr) {
        worldSounds->ResumeWorldSounds();
    }
    if (Engine::GameObject* shown = panel.Get()) {
        shown->SetActive(false);
    }
}

bool PausePanel::OnBackKey() {
    if (paused) {
        Resume();
        return true;
    }
    const Engine::UI::Button* pause = pauseButton.Get();
    // The key pauses only when a tap on the button could, so a hidden or disabled pause button
    // blocks it too. Returning false leaves the key press unhandled here.
    if (pause == nullptr || !pause->gameObject().activeInHierarchy() || !pause->IsInteractable()) {
        return false;
    }
    Pause();
    return true;
}

void PausePanel::OpenSettings() {
    // The game stays paused under the window, as Resume is not called here.
    if (modals != nullptr && HasSettingsWindow()) {
        modals->Show(UI::ComponentType::Of<UI::SettingsModal>());
    }
}

void PausePanel::LeaveToMenu() {
    // The time scale is global and outlives the scene, so it is restored before the menu loads.
    // The Resume in OnDestroy then finds the flag cleared and does nothing.
    Resume();
    Engine::Runtime::Require().sceneManager().LoadScene(menuSceneName);
}

bool PausePanel::HasSettingsWindow() const {
    return modalsInfo != nullptr && modalsInfo->TryGet(UI::ComponentType::Of<UI::SettingsModal>()) != nullptr;
}

void PausePanel::ListenTo(Engine::UI::Button* button, void (PausePanel::*handler)()) {
    if (button != nullptr) {
        button->onClick.AddListener(this, handler);
    }
}

void PausePanel::StopListening(Engine::UI::Button* button, void (PausePanel::*handler)()) {
    if (button != nullptr) {
        button->onClick.RemoveListener(this, handler);
    }
}

} // namespace Game::Location::BattleScreen
