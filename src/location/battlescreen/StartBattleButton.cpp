/*
 * Connects the start-battle button to the wave controller and keeps its look and presence in step
 * with three observed values. The battle start controller supplies whether the button follows its
 * state automatically and what that state is; the progress slot supplies the location state, which
 * shows or hides the whole object. Each value is delivered once on subscribing and again on each
 * change, so the button is right from the start.
 */
#include "location/battlescreen/StartBattleButton.h"

#include "engine/di/Container.h"
#include "location/waves/IBattleStartController.h"
#include "location/waves/IWaveController.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/ButtonView.h"

namespace Game::Location::BattleScreen {

using Logging::Log;
using Logging::LogTag;

StartBattleButton::~StartBattleButton() {
    StopListening();
}

void StartBattleButton::Inject(Engine::DI::Container& container) {
    // Clears the earlier click action and subscriptions, so a repeated Inject does not start a
    // wave twice on one click.
    StopListening();
    waveController = &container.Resolve<Waves::IWaveController>();
    battleStartController = &container.Resolve<Waves::IBattleStartController>();
    slot = container.Resolve<Persistence::Storage>().Get<Progress::ProgressSlot>();

    if (UI::ButtonView* button = startBattleButton.Get()) {
        button->SetButtonClickAction(Engine::Action(this, &StartBattleButton::OnStartBattleButtonClick));
    } else {
        Log::TraceError(LogTag::UI, this, "Start battle button is not set.");
    }
    // Must come before the button state: Follow calls the listener at once, and the state handler
    // reads autoEnable to decide whether to act on its first value.
    subscriptions.Follow<bool>(battleStartController->AutoEnableStartBattleButton(),
                               {this, &StartBattleButton::OnAutoEnableChanged});
    subscriptions.Follow<bool>(battleStartController->StartBattleButtonState(),
                               {this, &StartBattleButton::OnStartBattleButtonStateChanged});
    // Without a slot the object's visibility is not driven from here, while the click action and
    // the two subscriptions above stay in place.
    if (slot == nullptr) {
        Log::TraceError(LogTag::UI, this, "ProgressSlot not found!");
        return;
    }
    subscriptions.Follow<Progress::LocationState>(slot->LocationState,
                                                  {this, &StartBattleButton::OnLocationStateChanged});
}

void StartBattleButton::OnStartBattleButtonClick() {
    if (waveController != nullptr) {
        waveController->StartWave();
    }
}

void StartBattleButton::OnDestroy() {
    StopListening();
}

void StartBattleButton::OnAutoEnableChanged(const bool& value) {
    autoEnable = value;
}

void StartBattleButton::OnStartBattleButtonStateChanged(const bool& value) {
    // A state that arrives while automatic enabling is off is dropped, not kept for later; the
    // button changes again with the next state reported while it is on.
    if (!autoEnable) {
        return;
    }
    if (UI::ButtonView* button = startBattleButton.Get()) {
        button->SetButtonInteractableColor(value, true, false);
    }
}

void StartBattleButton::OnLocationStateChanged(const Progress::LocationState& state) {
    // Hiding the object leaves the subscriptions in place, which is what lets a later change to
    // WaitingBattle show it again.
    gameObject().SetActive(state == Progress::LocationState::WaitingBattle);
}

void StartBattleButton::StopListening() {
    subscriptions.Clear();
    if (UI::ButtonView* button = startBattleButton.Get()) {
        // The action is built from the same object and method as the one set in Inject, so that it
        // names the same handler.
        button->RemoveButtonClickAction(Engine::Action(this, &StartBattleButton::OnStartBattleButtonClick));
    }
}

} // namespace Game::Location::BattleScreen
