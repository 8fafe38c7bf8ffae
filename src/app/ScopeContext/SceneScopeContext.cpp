/*
 * Builds a scene's container from the subclass's Configure and keeps only a weak reference to it,
 * so this component never prolongs the life of the scope.
 */
#include "app/ScopeContext/SceneScopeContext.h"

#include "engine/di/SceneScope.h"

#include <stdexcept>

namespace Game::App {

Engine::DI::Container& SceneScopeContext::Build() {
    if (!scope.expired()) {
        throw std::logic_error("the scope of this scene is built already");
    }
    std::shared_ptr<Engine::DI::Container> built = Engine::DI::SceneScope::Build(
        gameObject().scene(), [this](Engine::DI::ContainerBuilder& builder) { Configure(builder); });
    scope = built;
    return *built;
}

Engine::DI::Container* SceneScopeContext::Scope() const {
    const std::shared_ptr<Engine::DI::Container> alive = scope.lock();
    // The pointer carries no ownership, so callers must not keep it beyond the scene.
    return alive && !alive->IsDisposed() ? alive.get() : nullptr;
}

} // namespace Game::App
