#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

/// The shared record that tells handles whether a scene object still exists. It outlives the object:
/// handles keep it, the object clears `object` when it is destroyed.
struct ObjectLife {
    class Object* object = nullptr;
};

/// The base of every scene object (game objects and components): a name, an instance id unique in the
/// process, and the life record that Ref handles watch.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    /// Unique for the whole process; never reused.
    std::int64_t GetInstanceID() const { return instanceId_; }

    /// True from Destroy() until the object is really destroyed at the frame's destruction point.
    bool IsMarkedForDestroy() const { return markedForDestroy_; }

    /// False once the object was destroyed (only visible through a handle's life record, or while the
    /// object's own teardown runs).
    bool IsAlive() const { return life_->object != nullptr; }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    /// True while the object's OnDisable/OnDestroy calls run.
    bool IsBeingDestroyed() const { return destroying_; }

protected:
    explicit Object(std::string name = {});

private:
    friend class Runtime;

    /// Handles turn false from here on; the memory is released right after.
    void MarkDead() { life_->object = nullptr; }

    std::string name_;
    std::int64_t instanceId_;
    std::shared_ptr<ObjectLife> life_;
    bool markedForDestroy_ = false;
    bool destroying_ = false;
};

/// Marks `object` (a game object or a component) for destruction at the end of the current frame, or
/// `delaySeconds` of game time later. Null is ignored.
void Destroy(Object* object, float delaySeconds = 0.0f);
inline void Destroy(Object& object, float delaySeconds = 0.0f) {
    Destroy(&object, delaySeconds);
}

/// Destroys `object` at once, with its OnDisable/OnDestroy calls. For tests and teardown; game code uses
/// Destroy, because raw pointers held during the frame would dangle.
void DestroyImmediate(Object* object);
inline void DestroyImmediate(Object& object) {
    DestroyImmediate(&object);
}

} // namespace Engine
