#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Runtime;

/// Builds the objects, components and designer values of one scene.
using SceneBuilder = std::function<void(Scene& scene)>;

/// The loaded scenes of a runtime: the active one, replaced by LoadScene at the end of a frame, and the one
/// whose objects survive scene loads.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    /// Registers (or replaces) the builder of the scene `name`.
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;

    /// Asks for `name` to replace the active scene at the end of the current frame (or of the next frame
    /// when called between frames). The last request of a frame wins. An unknown name is logged as an
    /// error and changes nothing.
    void LoadScene(std::string_view name);
    /// The scene a LoadScene call of this frame asked for, if any.
    const std::optional<std::string>& pendingLoad() const { return pendingLoad_; }

    Scene& activeScene() const { return *active_; }
    /// Holds the objects marked with DontDestroyOnLoad.
    Scene& persistentScene() const { return *persistent_; }

    /// Raised with the active scene right before its objects are destroyed.
    Event<Scene&> OnSceneUnloadingEvent;
    /// Raised with the old scene once its objects are destroyed (their OnDestroy ran), before the new one
    /// is built. A scope that owns what the scene's components used disposes here, not earlier, so the
    /// components can still unsubscribe in OnDestroy.
    Event<Scene&> OnSceneUnloadedEvent;
    /// Raised with the new active scene after its builder ran and its objects woke.
    Event<Scene&> OnSceneLoadedEvent;

    /// The object at `path` in the active scene, else in the persistent one.
    GameObject* Find(std::string_view path) const;

    /// Every component of type T in the persistent scene, then in the active one.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> result = persistent_->FindObjectsOfType<T>(includeInactive);
        for (T* component : active_->FindObjectsOfType<T>(includeInactive)) {
            result.push_back(component);
        }
        return result;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (T* component = active_->FindObjectOfType<T>(includeInactive)) {
            return component;
        }
        return persistent_->FindObjectOfType<T>(includeInactive);
    }

    /// Name of the scene a runtime starts with, before any load.
    static constexpr std::string_view InitialSceneName = "Untitled";
    static constexpr std::string_view PersistentSceneName = "DontDestroyOnLoad";

private:
    friend class Runtime;

    /// Carries out the pending load, if any (the runtime calls it at the frame's load point).
    void ApplyPendingLoad();
    /// Raises the unloading event, destroys the active scene's objects, raises the unloaded event.
    void UnloadActive();
    /// Destroys the objects of both scenes (runtime teardown); the active one is unloaded like a load does.
    void DestroyAll();

    Runtime& runtime_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> pendingLoad_;
};

} // namespace Engine
