#pragma once

#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

#include <memory>

namespace Game::App {

/// The service scope of one scene, as a component of that scene: the scene's builder creates the scene's
/// objects, then calls Build. The scope is a child of the run-wide scope, injects the scene's objects and
/// ends when the scene unloads.
class SceneScopeContext : public Engine::Component {
public:
    /// Builds the scope from Configure and its build callbacks. A context builds once.
    Engine::DI::Container& Build();

    /// The scope while it lives; nullptr before Build and after the scene unloaded.
    Engine::DI::Container* Scope() const;

    /// The registrations of the scope, in their order.
    virtual void Configure(Engine::DI::ContainerBuilder& builder) = 0;

private:
    std::weak_ptr<Engine::DI::Container> scope;
};

} // namespace Game::App
