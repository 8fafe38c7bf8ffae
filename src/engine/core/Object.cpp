/*
 * Gives each object its id and life record and passes destruction requests to the runtime that
 * owns the object. Null or dead objects are ignored, which lets a delayed request end quietly.
 */
#include "engine/core/Object.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <atomic>

namespace Engine {

namespace {

std::int64_t NextInstanceId() {
    // Counting is atomic, so threads cannot draw the same id; the first one is 1.
    static std::atomic<std::int64_t> last{0};
    return ++last;
}

/// The runtime whose scene holds `object`.
Runtime& OwnerOf(Object& object) {
    if (auto* component = dynamic_cast<Component*>(&object)) {
        return component->gameObject().scene().runtime();
    }
    return static_cast<GameObject&>(object).scene().runtime();
}

} // namespace

Object::Object(std::string name)
    : name_(std::move(name)), instanceId_(NextInstanceId()),
      life_(std::make_shared<ObjectLife>(ObjectLife{this})) {}

Object::~Object() {
    life_->object = nullptr;
}

void Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    Runtime& runtime = OwnerOf(*object);
    if (delaySeconds > 0.0f) {
        // The callback holds a handle because the object may die during the delay; Get then gives
        // null, which Destroy ignores.
        const Ref<Object> target(object);
        runtime.scheduler().DelayedCall(delaySeconds, [target] { Destroy(target.Get()); });
        return;
    }
    runtime.MarkForDestroy(*object);
}

void DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    OwnerOf(*object).DestroyNow(*object);
}

} // namespace Engine
