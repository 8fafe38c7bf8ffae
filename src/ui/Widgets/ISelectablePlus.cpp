/*
 * Turns the selection states of a control into press and interactability events. NoteStateChange
 * compares each state with two remembered flags and raises a bool event where one differs;
 * listeners added in the constructor pass that on to the matching event without arguments. Raises
 * go through RaiseGuarded, so an exception from a listener does not reach the control.
 */
#include "ui/Widgets/ISelectablePlus.h"

#include "logging/Log.h"

#include <exception>

namespace Game::UI {

namespace {

void LogListenerFailure(const std::exception* failure) {
    Logging::Log::TraceError(Logging::LogTag::UI,
                             std::string("A listener of a control's event failed: ") +
                                 (failure != nullptr ? failure->what() : "unknown exception"));
}

/// Raises `event`; a listener that throws is logged and ends that raise only.
template <class... Args>
void RaiseGuarded(Engine::Event<Args...>& event, const Args&... args) {
    try {
        event.Invoke(args...);
    } catch (const std::exception& failure) {
        LogListenerFailure(&failure);
    } catch (...) {
        LogListenerFailure(nullptr);
    }
}

} // namespace

ISelectablePlus::ISelectablePlus() {
    // These lambdas hold `this`, so the object must stay at its address; the deleted copy
    // operations see to that.
    OnPressChanged.AddListener(
        [this](const bool& isPressed) { RaiseGuarded(isPressed ? OnPressed : OnReleased); });
    OnInteractableChanged.AddListener([this](const bool& isInteractable) {
        RaiseGuarded(isInteractable ? OnInteractabled : OnNonInteractabled);
    });
}

void ISelectablePlus::NoteStateChange(Engine::UI::SelectionState state) {
    const bool nowInteractable = state != Engine::UI::SelectionState::Disabled;
    const bool nowPressed = state == Engine::UI::SelectionState::Pressed;
    // An empty optional differs from both true and false, so the first state after ForgetState
    // raises both events, even for a control that is simply interactable and not pressed.
    if (interactable != nowInteractable) {
        // The flag is stored before the raise, so a listener that leads back here with the same
        // state does not raise the event again.
        interactable = nowInteractable;
        RaiseGuarded(OnInteractableChanged, nowInteractable);
    }
    if (pressed != nowPressed) {
        pressed = nowPressed;
        RaiseGuarded(OnPressChanged, nowPressed);
    }
}

void ISelectablePlus::ForgetState() {
    interactable.reset();
    pressed.reset();
}

// The remembered flags are left alone, so a later NoteStateChange can still raise the same values.
void ISelectablePlus::RaiseInitialState(bool isInteractable) {
    RaiseGuarded(OnInteractableChanged, isInteractable);
    RaiseGuarded(OnPressChanged, false);
}

void ISelectablePlus::RaiseClickNonInteractable() {
    RaiseGuarded(OnClickNonInteractable);
}

} // namespace Game::UI
