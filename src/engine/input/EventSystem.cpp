/*
 * Queues raw pointer and key reports and, once per Input phase, turns them into per-frame flags
 * and handler calls. Process swaps the queue out, lets the tap edit it, then sends each event to
 * the key or pointer path. A pointer event first refreshes the position and the hit under it, and
 * the press, move and release steps then work from that stored hit. They share one
 * PointerEventData, which carries the pressed object, the drag target and the hovered object from
 * one event to the next, also across frames.
 */
#include "engine/input/EventSystem.h"

#include "engine/core/Runtime.h"
#include "engine/input/ExecuteEvents.h"
#include "engine/input/PointerHandlers.h"

#include <algorithm>

namespace Engine {

namespace {

/// Live event systems, oldest first; the last one is current.
std::vector<EventSystem*>& Instances() {
    static std::vector<EventSystem*> instances;
    return instances;
}

/// The object and its parents, nearest first.
std::vector<GameObject*> Chain(const Ref<GameObject>& object) {
    // Empty for an empty handle, which lets UpdateHover treat "nothing under the pointer" like any
    // other object.
    std::vector<GameObject*> chain;
    for (Transform* t = object ? &object->transform() : nullptr; t != nullptr; t = t->parent()) {
        chain.push_back(&t->gameObject());
    }
    return chain;
}

} // namespace

EventSystem::EventSystem(Runtime& runtime) : runtime_(runtime) {
    // The hook captures this, so the destructor has to remove it before the object goes away.
    hook_ = runtime_.AddFrameHook(FramePhase::Input, [this] { Process(); });
    Instances().push_back(this);
}

EventSystem::~EventSystem() {
    runtime_.RemoveFrameHook(hook_);
    // Erased by value, since event systems may end in any order; the newest one left becomes
    // current again.
    std::erase(Instances(), this);
}

EventSystem* EventSystem::current() {
    return Instances().empty() ? nullptr : Instances().back();
}

void EventSystem::PointerDown(Vector2 screenPosition) {
    queue_.push_back(InputEvent::Pointer(InputEvent::Kind::PointerDown, screenPosition));
}
void EventSystem::PointerMove(Vector2 screenPosition) {
    queue_.push_back(InputEvent::Pointer(InputEvent::Kind::PointerMove, screenPosition));
}
void EventSystem::PointerUp(Vector2 screenPosition) {
    queue_.push_back(InputEvent::Pointer(InputEvent::Kind::PointerUp, screenPosition));
}
void EventSystem::KeyDown(KeyCode key) {
    queue_.push_back(InputEvent::Key(InputEvent::Kind::KeyDown, key));
}
void EventSystem::KeyUp(KeyCode key) {
    queue_.push_back(InputEvent::Key(InputEvent::Kind::KeyUp, key));
}

void EventSystem::AddRaycaster(IRaycaster& raycaster) {
    // A second registration is ignored and keeps the original place in the order, so one
    // RemoveRaycaster call always undoes it.
    if (std::find(raycasters_.begin(), raycasters_.end(), &raycaster) == raycasters_.end()) {
        raycasters_.push_back(&raycaster);
    }
}

void EventSystem::RemoveRaycaster(IRaycaster& raycaster) {
    std::erase(raycasters_, &raycaster);
}

std::optional<RaycastResult> EventSystem::Raycast(Vector2 screenPosition) {
    for (IRaycaster* raycaster : raycasters_) {
        if (auto hit = raycaster->Raycast(screenPosition)) {
            return hit;
        }
    }
    return worldRaycaster_.Raycast(screenPosition);
}

bool EventSystem::IsPointerOverGameObject() const {
    // Reads the hit stored by the last dispatched pointer event and casts no new ray, so an object
    // that moved under a resting pointer is not noticed until the next event.
    return pointer_.pointerCurrentRaycast.isValid() &&
           pointer_.pointerCurrentRaycast.source == RaycastSource::UserInterface;
}

void EventSystem::Process() {
    // Only the one-frame flags are cleared; keysHeld_ and pointer_.pressed last until a release is
    // dispatched. A press and release queued in the same frame therefore set both the down and the
    // up flag, while the held state ends up false.
    pointerWentDown_ = false;
    pointerWentUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    // Handlers may queue new input; it waits for the next frame.
    std::vector<InputEvent> inputs;
    inputs.swap(queue_);
    if (tap_ != nullptr) {
        tap_->OnFrameInput(inputs);
    }
    for (const InputEvent& input : inputs) {
        if (input.IsPointer()) {
            ProcessPointer(input);
        } else {
            ProcessKey(input);
        }
    }
}

void EventSystem::ProcessKey(const InputEvent& input) {
    if (input.kind == InputEvent::Kind::KeyDown) {
        // Repeated KeyDown reports for a held key insert nothing, so the key counts as newly down
        // only once per press.
        if (keysHeld_.insert(input.key).second) {
            keysDown_.insert(input.key);
        }
        return;
    }
    // A KeyUp for a key that was not held is dropped.
    if (keysHeld_.erase(input.key) > 0) {
        keysUp_.insert(input.key);
    }
}

void EventSystem::ProcessPointer(const InputEvent& input) {
    switch (input.kind) {
    case InputEvent::Kind::PointerDown:
        if (pointer_.pressed) {
            // Runs before UpdatePosition, so the missing release happens at the old position and
            // with the old hit, not at the new press point.
            ReleasePointer(); // the release of the previous press was never reported
        }
        UpdatePosition(input.position);
        PressPointer();
        break;
    case InputEvent::Kind::PointerMove:
        UpdatePosition(input.position);
        MovePointer();
        break;
    case InputEvent::Kind::PointerUp:
        UpdatePosition(input.position);
        if (pointer_.pressed) {
            ReleasePointer();
        } else {
            UpdateHover(pointer_.pointerCurrentRaycast.gameObject);
        }
        break;
    default:
        break;
    }
}

void EventSystem::UpdatePosition(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    // A miss stores an empty result, which clears the previous hit and makes the next hover update
    // send exits.
    RaycastResult hit = Raycast(position).value_or(RaycastResult{});
    hit.screenPosition = position;
    pointer_.pointerCurrentRaycast = hit;
}

void EventSystem::PressPointer() {
    pointerWentDown_ = true;
    PointerEventData& data = pointer_;
    data.pressed = true;
    data.dragging = false;
    data.eligibleForClick = true;
    // The jump to the press point is not movement of a pressed pointer, so handlers see no delta
    // for it.
    data.delta = Vector2::Zero();
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    const Ref<GameObject> hit = data.pointerCurrentRaycast.gameObject;
    // Hover goes first, so enter handlers run before the down handler; touch input may reach an
    // object with no move before the press.
    UpdateHover(hit);
    data.rawPointerPress = hit;

    Ref<GameObject> pressed = ExecuteEvents::GetEventHandler<IPointerDownHandler>(hit);
    if (!pressed) {
        pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    }
    // The press and drag targets are both stored before the down handler runs, so it can already
    // read them. They are looked up separately and may differ, as with a button inside a scroll
    // area.
    data.pointerPress = pressed;
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IPointerDownHandler>(pressed,
                                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::MovePointer() {
    PointerEventData& data = pointer_;
    UpdateHover(data.pointerCurrentRaycast.gameObject);
    if (!data.pressed || !data.pointerDrag) {
        return;
    }
    if (!data.dragging) {
        // Compares squared lengths to avoid a root: with a threshold of 10, a move of (6, 8) gives
        // 36 + 64 = 100, which is not below 100, so the drag starts. The same move then also sends
        // the first OnDrag.
        const float threshold = pixelDragThreshold * pixelDragThreshold;
        if ((data.position - data.pressPosition).SqrMagnitude() < threshold) {
            return;
        }
        data.dragging = true;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        // When the pressed object is also the drag target, it keeps its press and can still be
        // clicked at the end of the drag.
        if (data.pointerPress != data.pointerDrag) {
            // Another object took the gesture (a scroll area under a button): the press is cancelled.
            ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            data.pointerPress.Reset();
        }
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ReleasePointer() {
    pointerWentUp_ = true;
    PointerEventData& data = pointer_;
    // Copied so that the click below compares against the object pressed at the start, whatever
    // the up handler changes.
    const Ref<GameObject> pressed = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    const Ref<GameObject> clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject);
    // The order is up, click, end drag. A press taken by a down handler on an object without a
    // click handler gives no click, because the handler found under the pointer is then a
    // different object or none.
    if (pressed && data.eligibleForClick && pressed == clickHandler) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (data.dragging) {
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag,
                                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    }
    // Reset only after the handlers ran, since they read the press and drag state from the same
    // data.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
    UpdateHover(data.pointerCurrentRaycast.gameObject);
}

void EventSystem::UpdateHover(const Ref<GameObject>& newEnter) {
    PointerEventData& data = pointer_;
    // Moving within one object sends nothing. Between two children of the same panel, only the
    // children get an exit and an enter; the panel is in both chains and gets neither.
    if (data.pointerEnter == newEnter) {
        return;
    }
    const std::vector<GameObject*> oldChain = Chain(data.pointerEnter);
    const std::vector<GameObject*> newChain = Chain(newEnter);
    auto contains = [](const std::vector<GameObject*>& chain, GameObject* object) {
        return std::find(chain.begin(), chain.end(), object) != chain.end();
    };
    // Handles first: an exit handler may destroy objects of either chain.
    std::vector<Ref<GameObject>> exits;
    for (GameObject* object : oldChain) {
        if (!contains(newChain, object)) {
            exits.emplace_back(object);
        }
    }
    std::vector<Ref<GameObject>> enters;
    for (GameObject* object : newChain) {
        if (!contains(oldChain, object)) {
            enters.emplace_back(object);
        }
    }
    // Updated before the handlers run, so they see the new object as the hovered one. Exits are
    // sent before enters, and each list runs from the object up towards its root.
    data.pointerEnter = newEnter;
    for (const Ref<GameObject>& object : exits) {
        ExecuteEvents::Execute<IPointerExitHandler>(object,
                                                    [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    }
    for (const Ref<GameObject>& object : enters) {
        ExecuteEvents::Execute<IPointerEnterHandler>(
            object, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    }
}

} // namespace Engine
