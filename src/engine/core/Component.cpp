/*
 * Turns changes of the enabled and active state into Awake, OnEnable and OnDisable calls.
 * SetEnabled stores the flag and advances HierarchyVersion before SyncLifecycle compares the
 * wanted state with the one last announced. Names and the transform belong to the game object, so
 * gameObject_ must be set before they are used.
 */
#include "engine/core/Component.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"

namespace Engine {

Component::~Component() = default;

void Component::NoteHookUnused() {
    Runtime::unusedHookOf_ = this;
}

Transform& Component::transform() const {
    return gameObject_->transform();
}

const std::string& Component::name() const {
    return gameObject_->name();
}

void Component::SetName(std::string name) {
    gameObject_->SetName(std::move(name));
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) {
        return;
    }
    enabled_ = value;
    HierarchyVersion::Advance();
    SyncLifecycle();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SyncLifecycle() {
    if (awakePending_ || IsBeingDestroyed() || !IsAlive()) {
        return;
    }
    Runtime& runtime = gameObject_->scene().runtime();
    if (!awoken_) {
        if (!gameObject_->activeInHierarchy()) {
            return;
        }
        // Set before the hook runs, so that a SyncLifecycle re-entered from Awake does not call it
        // again; enableCalled_ follows the same order.
        awoken_ = true;
        runtime.CallHook(*this, &Component::Awake);
    }
    // Evaluated after Awake, because that hook may disable or destroy the component, and OnEnable
    // must then be skipped.
    const bool wanted = enabled_ && !IsBeingDestroyed() && IsAlive() && gameObject_->activeInHierarchy();
    if (wanted && !enableCalled_) {
        enableCalled_ = true;
        runtime.CallHook(*this, &Component::OnEnable);
    } else if (!wanted && enableCalled_) {
        enableCalled_ = false;
        runtime.CallHook(*this, &Component::OnDisable);
    }
}

} // namespace Engine
