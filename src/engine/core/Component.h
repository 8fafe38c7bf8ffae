#pragma once

#include "engine/core/Object.h"

#include <array>
#include <cstdint>
#include <string>

namespace Engine::DI {
class Container;
}

namespace Engine {

class GameObject;
class Transform;

/// A piece of behaviour or data attached to a game object. The runtime calls the hooks:
/// - Awake once, when the object is first active in the hierarchy (for template copies and scene builds,
///   after the injector had its turn);
/// - OnEnable/OnDisable whenever the component starts or stops being enabled in an active object;
/// - Start once, before the first FixedUpdate/Update, in the frame after the component was created;
/// - FixedUpdate per fixed step, Update and LateUpdate per frame, while enabled and active;
/// - OnDestroy when it is destroyed (only if it was awake).
/// Exceptions thrown by a hook are logged and do not stop the frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    /// A component shares its game object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Called by the dependency-injection container on every component of an object it injects.
    virtual void Inject(DI::Container& /*container*/) {}

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // These three tell the frame loop, when they run, that the component's class has no such hook, and
    // the loop stops calling it there: an override never calls them.
    virtual void FixedUpdate() { NoteHookUnused(); }
    virtual void Update() { NoteHookUnused(); }
    virtual void LateUpdate() { NoteHookUnused(); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Runtime;
    friend class ComponentRegistry;

    /// Tells the frame loop that the hook it is calling on this component is the empty one of this class.
    void NoteHookUnused();
    /// Brings Awake/OnEnable/OnDisable in line with the current enabled and active state.
    void SyncLifecycle();
    /// Whether the frame loop calls FixedUpdate/Update/LateUpdate on it.
    bool IsUpdating() const { return enableCalled_ && started_; }
    bool WantsStart(std::uint64_t frame) const { return enableCalled_ && !started_ && createdFrame_ < frame; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awakePending_ = false; ///< Created inside an awake batch: waits for the batch to finish.
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    std::uint64_t createdFrame_ = 0;
    /// Place in each walk of the runtime's registry (-1: not in it).
    std::array<std::size_t, 4> walkIndex_{static_cast<std::size_t>(-1), static_cast<std::size_t>(-1),
                                          static_cast<std::size_t>(-1), static_cast<std::size_t>(-1)};
    bool registered_ = false;
};

} // namespace Engine

// Component templates need the game object; most users want both.
#include "engine/core/GameObject.h"
