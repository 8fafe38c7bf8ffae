/*
 * Builds game objects, holds their components and carries changes of activity down the hierarchy.
 * Building an object, switching it, moving its root or changing its components advances
 * HierarchyVersion, so answers kept under the old number are looked up again. A switch flips the
 * object's own flag, then one subtree walk gathers the components and a separate loop syncs them.
 */
#include "engine/core/GameObject.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>

namespace Engine {

GameObject& GameObject::Create(std::string name, Transform* parent) {
    if (parent != nullptr) {
        return parent->gameObject().scene().CreateGameObject(std::move(name), parent);
    }
    return Runtime::Require().sceneManager().activeScene().CreateGameObject(std::move(name));
}

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
    // The Transform is wired by hand and not through Attach, so OnComponentAttached is not called
    // for it and awoken_ has to be set here.
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = this;
    transform->awoken_ = true;
    transform->createdFrame_ = scene.runtime().time().frameCount;
    transform_ = transform.get();
    components_.push_back(std::move(transform));
    HierarchyVersion::Advance();
}

GameObject::~GameObject() {
    // Components go newest first; the Transform, always first, goes last.
    while (!components_.empty()) {
        // A vector does not promise the order in which it destroys its elements, so they are
        // popped one at a time.
        components_.pop_back();
    }
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t != nullptr; t = t->parent()) {
        if (!t->gameObject().activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) {
        return;
    }
    // The flag changes before the sync, so activeInHierarchy already gives the new answer to code
    // the sync runs.
    activeSelf_ = value;
    HierarchyVersion::Advance();
    SyncHierarchyLifecycle();
}

void GameObject::DontDestroyOnLoad() {
    GameObject& root = transform_->root().gameObject();
    Scene& persistent = scene_->runtime().sceneManager().persistentScene();
    if (&root.scene() == &persistent) {
        return;
    }
    // Only the root stands in a scene's root list, so moving that one pointer takes the whole tree
    // along. The root must be in the list, because erase does not accept the end iterator.
    std::vector<Transform*>& roots = root.scene().roots();
    roots.erase(std::find(roots.begin(), roots.end(), root.transform_));
    persistent.roots().push_back(root.transform_);
    persistent.Adopt(root);
    HierarchyVersion::Advance();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject_ = this;
    attached.createdFrame_ = scene_->runtime().time().frameCount;
    components_.push_back(std::move(component));
    HierarchyVersion::Advance();
    // The runtime is told last, when the component has its owner and can be found through
    // GetComponent.
    scene_->runtime().OnComponentAttached(attached);
}

void GameObject::EraseComponent(Component& component) {
    const auto found =
        std::find_if(components_.begin(), components_.end(),
                     [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    if (found != components_.end()) {
        // This deletes the component, so the caller's reference dangles afterwards.
        components_.erase(found);
        HierarchyVersion::Advance();
    }
}

GameObject* GameObject::ParentObject() const {
    Transform* parent = transform_->parent();
    return parent == nullptr ? nullptr : &parent->gameObject();
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(GameObject&)>& visit) const {
    // Depth first with an explicit stack, so deep hierarchies cannot overflow the call stack.
    if (!includeInactive && !activeInHierarchy()) {
        return;
    }
    std::vector<Transform*> pending{transform_};
    while (!pending.empty()) {
        Transform* current = pending.back();
        pending.pop_back();
        GameObject& object = current->gameObject();
        if (!includeInactive && !object.activeSelf_) {
            continue; // its parents are active, or the walk would not have reached it
        }
        if (!visit(object)) {
            return;
        }
        const std::vector<Transform*>& children = current->children();
        // Pushed in reverse because the stack pops the last one first: for children A and B, A and
        // its descendants are visited before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back(*child);
        }
    }
}

void GameObject::SyncHierarchyLifecycle() {
    std::vector<Ref<Component>> components;
    // Inactive objects are included, since after a switch-off the components to sync sit on
    // objects that are now inactive.
    VisitSubtree(true, [&components](GameObject& object) {
        for (const auto& component : object.components_) {
            components.emplace_back(component.get());
        }
        return true;
    });
    for (const Ref<Component>& component : components) {
        // A component destroyed by an earlier SyncLifecycle call gives null here and is skipped,
        // where a raw pointer would dangle.
        if (Component* alive = component.Get()) {
            alive->SyncLifecycle();
        }
    }
}

} // namespace Engine
