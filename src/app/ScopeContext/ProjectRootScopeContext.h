#pragma once

#include "app/ScopeContext/InfoReference.h"
#include "engine/core/Component.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Services {
class IAnalyticsService;
}

namespace Game::App {

/// The run-wide service scope, as a component of an object that survives scene loads: the data assets
/// (storage, balance tables, …) and the services every scene shares (the analytics controller, the audio
/// controller). Every scene scope is its child.
class ProjectRootScopeContext final : public Engine::Component {
public:
    /// Name of the object that carries the context.
    static constexpr const char* ObjectName = "ProjectRootScopeContext";

    /// Every data asset that services take from the container, in order; an empty entry is reported and
    /// skipped.
    std::vector<InfoReference> infos;
    /// Template of the object carrying the AudioController, copied once when the scope is built and kept
    /// across scene loads. Without one the game is silent.
    std::string audioController;
    /// The publisher's analytics service the analytics controller reports to; none reports nothing.
    std::shared_ptr<Services::IAnalyticsService> analyticsService;

    void Configure(Engine::DI::ContainerBuilder& builder);

    /// Creates the services that must exist from the start: the analytics controller.
    static void ResolveNonLazy(Engine::DI::Container& container);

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
