#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Scene;
class Transform;

/// A scene object: a name, an activity flag, its components (a Transform always first) and its place in
/// the hierarchy of one scene. The scene owns it; code outside the frame keeps Ref<GameObject> handles.
class GameObject final : public Object {
public:
    /// A new root object in the active scene of the current runtime, or a child of `parent` (in the
    /// parent's scene). Throws std::logic_error when no runtime exists.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool value);

    /// Moves this object's root, with its whole hierarchy, to the scene that survives scene loads.
    void DontDestroyOnLoad();

    /// Constructs a T with `args` and attaches it. Awake/OnEnable run at once when the object is active
    /// (later for an inactive object, or at the end of an awake batch).
    template <class T, class... Args>
    requires std::derived_from<T, Component> T& AddComponent(Args&&... args) {
        static_assert(!std::is_same_v<T, Transform>, "every game object has exactly one Transform");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }

    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* GetComponent() const {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Transform>) {
            return transform_;
        } else {
            for (const auto& component : components_) {
                if (T* typed = Detail::ComponentCast<T>(component.get())) {
                    return typed;
                }
            }
            return nullptr;
        }
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components_) {
            if (T* typed = Detail::ComponentCast<T>(component.get())) {
                result.push_back(typed);
            }
        }
        return result;
    }

    /// Searches this object, then its descendants depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const GameObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> result;
        VisitSubtree(includeInactive, [&result](const GameObject& object) {
            for (T* component : object.GetComponents<T>()) {
                result.push_back(component);
            }
            return true;
        });
        return result;
    }

    /// Searches this object, then its parents up to the root; inactive objects only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        // Without inactive objects the search starts above the highest inactive one: everything below it
        // is inactive in the hierarchy, everything above it active.
        const GameObject* first = this;
        if (!includeInactive) {
            for (const GameObject* object = this; object != nullptr; object = object->ParentObject()) {
                if (!object->activeSelf_) {
                    first = object->ParentObject();
                }
            }
        }
        for (const GameObject* object = first; object != nullptr; object = object->ParentObject()) {
            if (T* component = object->GetComponent<T>()) {
                return component;
            }
        }
        return nullptr;
    }

    std::size_t ComponentCount() const { return components_.size(); }

private:
    friend class Scene;
    friend class Transform;
    friend class Runtime;
    friend class Component;

    GameObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    /// Removes and deletes one component (already torn down by the runtime).
    void EraseComponent(Component& component);

    GameObject* ParentObject() const;
    /// Calls `visit` on this object and its descendants in depth-first order until it returns false.
    /// Skips inactive subtrees unless `includeInactive`.
    void VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const;
    /// Lines up every component of this hierarchy with its activity (after SetActive or a reparent).
    void SyncHierarchyLifecycle();

    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

} // namespace Engine

#include "engine/core/Transform.h"
