#pragma once

#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

#include <functional>
#include <memory>

namespace Engine {
class Scene;
}

namespace Engine::DI {

/// Binds a scope to one scene: a scene builder calls Build after it created the scene's objects.
/// The scope becomes the scene's object injector (so the scene's own objects and every template copy made
/// in the scene are injected from it before they wake) and ends when the scene is about to unload, while
/// the scene's objects still exist; its services are freed once those objects are destroyed. The scene's
/// unload listeners own the scope until then.
class SceneScope {
public:
    using Configure = std::function<void(ContainerBuilder&)>;

    /// The scope of `scene`, a child of `parent` (a root scope when `parent` is null).
    static std::shared_ptr<Container> Build(Scene& scene, std::shared_ptr<Container> parent,
                                            const Configure& configure);

    /// The same, with the run-wide scope of the scene's runtime (RootScope) as the parent.
    static std::shared_ptr<Container> Build(Scene& scene, const Configure& configure);
};

} // namespace Engine::DI
