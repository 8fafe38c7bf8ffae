#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/IInputTap.h"
#include "engine/input/IRaycaster.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PhysicsRaycaster.h"
#include "engine/input/PointerEventData.h"

#include <optional>
#include <set>
#include <vector>

namespace Engine {

class Runtime;

/// Turns raw input of one runtime into frame state and pointer events. The window backend (or a test)
/// reports the one pointer (mouse or first touch) and keys at any time; the reports are queued and
/// dispatched in order in the runtime's Input phase.
///
/// Pointer events go to what the raycasters find under the pointer: the interface raycasters first, in
/// the order added (the first hit wins), then the world through the main camera. Down goes to the hit
/// object or its nearest parent with a down handler (else with a click handler), which becomes the
/// pressed object; drag events go to the nearest drag handler of the object hit at the press once the
/// pointer moved `pixelDragThreshold` pixels; up goes to the pressed object; a click follows when the
/// pointer is released over the same click handler and no other object took the drag. Every event
/// carries the ray hit at the pointer's current position.
///
/// Make it after the runtime and drop it before; the newest one alive is the current one.
class EventSystem {
public:
    explicit EventSystem(Runtime& runtime);
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    /// The most recently made event system that still exists, or nullptr.
    static EventSystem* current();

    // Raw input, queued for the next Input phase.
    void PointerDown(Vector2 screenPosition);
    void PointerMove(Vector2 screenPosition);
    void PointerUp(Vector2 screenPosition);
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    /// Device acceleration in g; zero on desktop. Takes effect at once.
    void SetAcceleration(Vector3 value) { acceleration_ = value; }

    // Frame state, as of the last Input phase.
    bool GetKeyDown(KeyCode key) const { return keysDown_.contains(key); }
    bool GetKey(KeyCode key) const { return keysHeld_.contains(key); }
    bool GetKeyUp(KeyCode key) const { return keysUp_.contains(key); }
    bool GetPointerDown() const { return pointerWentDown_; }
    bool GetPointer() const { return pointer_.pressed; }
    bool GetPointerUp() const { return pointerWentUp_; }
    Vector2 pointerPosition() const { return pointer_.position; }
    Vector3 acceleration() const { return acceleration_; }
    const PointerEventData& pointerEventData() const { return pointer_; }
    /// Whether the pointer is over an interface element (a hit of one of the added raycasters).
    bool IsPointerOverGameObject() const;

    /// Movement in pixels from the press before drag events start.
    float pixelDragThreshold = 10.0f;

    /// Interface raycasters are asked before the world; a raycaster must outlive its registration.
    void AddRaycaster(IRaycaster& raycaster);
    void RemoveRaycaster(IRaycaster& raycaster);
    /// What a pointer at `screenPosition` would hit now.
    std::optional<RaycastResult> Raycast(Vector2 screenPosition);

    /// The one tap that sees (and may replace) each frame's input before it is dispatched; nullptr
    /// removes it. The tap must outlive its registration.
    void SetInputTap(IInputTap* tap) { tap_ = tap; }
    IInputTap* inputTap() const { return tap_; }

    /// Dispatches the queued input (the runtime's Input phase calls it).
    void Process();

private:
    void ProcessPointer(const InputEvent& input);
    void ProcessKey(const InputEvent& input);
    void PressPointer();
    void MovePointer();
    void ReleasePointer();
    /// Moves the pointer and recomputes the hit at its new position.
    void UpdatePosition(Vector2 position);
    /// Sends exit and enter events for a change of the object under the pointer.
    void UpdateHover(const Ref<GameObject>& newEnter);

    Runtime& runtime_;
    FrameHookToken hook_;
    std::vector<IRaycaster*> raycasters_;
    PhysicsRaycaster worldRaycaster_;
    std::vector<InputEvent> queue_;
    IInputTap* tap_ = nullptr;

    PointerEventData pointer_;
    bool pointerWentDown_ = false;
    bool pointerWentUp_ = false;
    std::set<KeyCode> keysHeld_;
    std::set<KeyCode> keysDown_;
    std::set<KeyCode> keysUp_;
    Vector3 acceleration_ = Vector3::Zero();
};

} // namespace Engine
