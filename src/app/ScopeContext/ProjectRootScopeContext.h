#pragma once

#include "app/ScopeContext/InfoReference.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

#include <memory>
#include <vector>

namespace Game::App {

/// The run-wide service scope, as a component of an object that survives scene loads: the data assets
/// (storage, balance tables, …) and the services every scene shares. Every scene scope is its child.
class ProjectRootScopeContext final : public Engine::Component {
public:
    /// Name of the object that carries the context.
    static constexpr const char* ObjectName = "ProjectRootScopeContext";

    /// Every data asset that services take from the container, in order; an empty entry is reported and
    /// skipped.
    std::vector<InfoReference> infos;

    void Configure(Engine::DI::ContainerBuilder& builder);

    /// Builds the run-wide scope; it ends when this component is destroyed (at the end of the run).
    Engine::DI::Container& Build();
    /// The scope while it lives; nullptr before Build and after it ended.
    Engine::DI::Container* Scope() const;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::DI::Container> scope;
};

} // namespace Game::App
