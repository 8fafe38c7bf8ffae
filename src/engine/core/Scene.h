#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IObjectInjector;
class Runtime;

/// One loaded scene: it owns its game objects and keeps the order of its root objects.
class Scene {
public:
    Scene(Runtime& runtime, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Runtime& runtime() const { return *runtime_; }

    /// A new active root object of this scene (or a child of `parent`, which must be in this scene).
    GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);

    /// Root objects in sibling order.
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    std::size_t objectCount() const { return objects_.size(); }

    /// The object at `path` ("Root/Child/Grandchild"; the first name is a root's), or nullptr.
    GameObject* Find(std::string_view path) const;
    /// The first object named `name` anywhere in the scene (depth first from the roots), or nullptr.
    GameObject* FindByName(std::string_view name, bool includeInactive = true) const;

    /// Every component of type T in the scene, depth first from the roots.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result;
        for (const Transform* root : roots_) {
            for (T* component : root->gameObject().GetComponentsInChildren<T>(includeInactive)) {
                result.push_back(component);
            }
        }
        return result;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Transform* root : roots_) {
            if (T* component = root->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return component;
            }
        }
        return nullptr;
    }

    /// The injector that copies of templates made in this scene (and this scene's own build) go through
    /// before they wake. A scope bound to the scene installs itself here; nullptr removes it.
    void SetObjectInjector(IObjectInjector* injector) { injector_ = injector; }
    IObjectInjector* objectInjector() const { return injector_; }

private:
    friend class GameObject;
    friend class Transform;
    friend class Runtime;
    friend class SceneManager;

    std::vector<Transform*>& roots() { return roots_; }
    /// Takes ownership of `object`'s whole hierarchy from its current scene (the root must already be
    /// detached from its old parent or list).
    void Adopt(GameObject& object);
    /// Releases the memory of objects that were destroyed.
    void EraseDead();
    /// Releases the memory of the objects in `dead` (sorted by address, std::less) that belong to this
    /// scene; the others keep their order. The scene's objects are compared by address only, so a crowded
    /// scene's objects themselves are not read.
    void EraseDead(const std::vector<const GameObject*>& dead);
    /// Destroys every object of the scene at once, with their hooks.
    void DestroyAll();

    Runtime* runtime_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_; ///< Creation order; owns every object.
    std::vector<Transform*> roots_;
    IObjectInjector* injector_ = nullptr;
};

} // namespace Engine
