/*
 * Owns the game objects of one scene and keeps their root transforms in an ordered list, which
 * serves lookups by path or name and the destruction of the whole scene. Teardown is left to the
 * runtime, which runs the hooks and then calls back into EraseDead to free the objects. Whatever
 * changes the set of owned objects also advances HierarchyVersion.
 */
#include "engine/core/Scene.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace Engine {

Scene::Scene(Runtime& runtime, std::string name) : runtime_(&runtime), name_(std::move(name)) {}

Scene::~Scene() {
    DestroyAll();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *objects_.back();
    // A new object begins as a root even when a parent is given, since a transform without a
    // parent is expected in its scene's root list.
    roots_.push_back(&object.transform());
    HierarchyVersion::Advance();
    if (parent != nullptr) {
        object.transform().SetParent(parent, false);
    }
    return object;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> result;
    result.reserve(roots_.size());
    for (Transform* root : roots_) {
        result.push_back(&root->gameObject());
    }
    return result;
}

GameObject* Scene::Find(std::string_view path) const {
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    // "/A/B/C" splits into the root name "A" and the rest "B/C"; plain "A" leaves an empty rest.
    const std::size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Transform* root : roots_) {
        if (root->name() != rootName) {
            continue;
        }
        // Root names may repeat, so a failed search under one root goes on to the next of that
        // name.
        if (Transform* found = root->Find(rest)) {
            return &found->gameObject();
        }
    }
    return nullptr;
}

GameObject* Scene::FindByName(std::string_view name, bool includeInactive) const {
    for (Transform* root : roots_) {
        GameObject* found = nullptr;
        root->gameObject().VisitSubtree(includeInactive, [&](GameObject& object) {
            if (object.name() == name) {
                found = &object;
            }
            return found == nullptr;
        });
        if (found != nullptr) {
            return found;
        }
    }
    return nullptr;
}

// Moves ownership of the whole hierarchy, inactive objects included; the root lists of both scenes
// are left as they are.
void Scene::Adopt(GameObject& root) {
    Scene& from = root.scene();
    std::unordered_set<const GameObject*> moving;
    root.VisitSubtree(true, [&moving](GameObject& object) {
        moving.insert(&object);
        return true;
    });
    auto& source = from.objects_;
    // Keeps the creation order in both groups: with x and y moving, a, x, b, y becomes a, b, x, y
    // and firstMoved points at x.
    const auto firstMoved =
        std::stable_partition(source.begin(), source.end(), [&](const std::unique_ptr<GameObject>& o) {
            return !moving.contains(o.get());
        });
    for (auto it = firstMoved; it != source.end(); ++it) {
        (*it)->scene_ = this;
        objects_.push_back(std::move(*it));
    }
    source.erase(firstMoved, source.end());
    HierarchyVersion::Advance();
}

void Scene::EraseDead() {
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return !object->IsAlive(); });
    HierarchyVersion::Advance();
}

void Scene::EraseDead(const std::vector<const GameObject*>& dead) {
    std::erase_if(objects_, [&dead](const std::unique_ptr<GameObject>& object) {
        // The list must be sorted by std::less, as DestroyGameObjects does.
        return std::binary_search(dead.begin(), dead.end(), object.get(), std::less<const GameObject*>());
    });
    HierarchyVersion::Advance();
}

void Scene::DestroyAll() {
    if (objects_.empty()) {
        return;
    }
    // The roots are passed as a separate list, so teardown can unlink them from roots_ while it
    // works.
    runtime_->DestroyGameObjects(GetRootGameObjects());
    EraseDead();
}

} // namespace Engine
