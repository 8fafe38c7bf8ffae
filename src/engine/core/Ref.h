#pragma once

#include "engine/core/Object.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

/// A handle to a scene object (a GameObject or any component type). It converts to false once the object
/// was destroyed, so code may keep it across frames; a raw pointer must not be kept that way. Copying is a
/// shared-pointer copy; two handles are equal when they name the same object (or are both empty).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT: implicit, like a pointer
    Ref(T* object) : object_(object) { // NOLINT: implicit on purpose, handles are made from pointers
        if (object != nullptr) {
            life_ = object->Life();
        }
    }
    Ref(T& object) : object_(&object), life_(object.Life()) {} // NOLINT: implicit on purpose

    /// A handle to a base type from a handle to a derived one.
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) // NOLINT: implicit like pointers
        : object_(other.Raw()), life_(other.LifeRecord()) {}

    /// The object, or nullptr once it was destroyed.
    T* Get() const { return IsAlive() ? object_ : nullptr; }

    explicit operator bool() const { return IsAlive(); }

    /// Throws std::logic_error when the object no longer exists.
    T& operator*() const { return *Require(); }
    T* operator->() const { return Require(); }

    /// A handle of another type to the same object when it is one (dynamic_cast), else an empty handle.
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    /// Same object, whether alive or not.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return life_ == other.LifeRecord();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    void Reset() {
        object_ = nullptr;
        life_.reset();
    }

    /// The pointer the handle was made from, alive or not. For hashing and conversions only.
    T* Raw() const { return object_; }
    const std::shared_ptr<ObjectLife>& LifeRecord() const { return life_; }

private:
    bool IsAlive() const { return life_ && life_->object != nullptr; }

    T* Require() const {
        if (!IsAlive()) {
            throw std::logic_error("Ref: the object was destroyed");
        }
        return object_;
    }

    T* object_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

template <class T>
void Destroy(const Ref<T>& object, float delaySeconds = 0.0f) {
    Destroy(object.Get(), delaySeconds);
}

template <class T>
void DestroyImmediate(const Ref<T>& object) {
    DestroyImmediate(object.Get());
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const noexcept {
        return std::hash<const void*>()(ref.LifeRecord().get());
    }
};
