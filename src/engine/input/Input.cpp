/*
 * Static access to the input state, forwarded to whichever event system is current at the moment
 * of the call. The system is looked up each time and not cached, so a newer one takes over at once
 * and a destroyed one is not used again.
 */
#include "engine/input/Input.h"

#include "engine/input/EventSystem.h"

namespace Engine {

bool Input::GetKeyDown(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetKeyDown(key);
}

bool Input::GetKey(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetKey(key);
}

bool Input::GetKeyUp(KeyCode key) {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetKeyUp(key);
}

bool Input::GetPointerDown() {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetPointerDown();
}

// Stays true between the press and the release, unlike the down and up queries, which hold for one
// frame.
bool Input::GetPointer() {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetPointer();
}

bool Input::GetPointerUp() {
    const EventSystem* events = EventSystem::current();
    return events != nullptr && events->GetPointerUp();
}

// Changes only when a queued pointer event is dispatched.
Vector2 Input::pointerPosition() {
    const EventSystem* events = EventSystem::current();
    return events != nullptr ? events->pointerPosition() : Vector2::Zero();
}

Vector3 Input::acceleration() {
    const EventSystem* events = EventSystem::current();
    return events != nullptr ? events->acceleration() : Vector3::Zero();
}

} // namespace Engine
