/*
 * Builds and owns the run-wide container. Build runs Configure, which registers the data assets
 * first, then the analytics and audio services and the two objects that watch the storage. The
 * shared pointer in this component marks the scope as built and holds it until OnDestroy.
 */
#include "app/ScopeContext/ProjectRootScopeContext.h"

#include "app/ScopeContext/ScopeRegistrations.h"
#include "app/ScopeContext/StorageFailureNotice.h"
#include "app/ScopeContext/StorageQuitSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/RootScope.h"
#include "logging/Log.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/IAnalyticsService.h"
#include "services/audio/AudioController.h"

#include <stdexcept>

namespace Game::App {

void ProjectRootScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    for (const InfoReference& info : infos) {
        if (info.IsEmpty()) {
            Logging::Log::TraceWarning(Logging::LogTag::DI, "Missing info in root scope context.");
            continue;
        }
        info.RegisterIn(builder);
    }
    if (analyticsService) {
        builder.RegisterInstance(analyticsService);
    }
    RegisterController<Services::AnalyticsController>(builder);
    if (!audioController.empty()) {
        builder.RegisterComponentFromTemplate<Services::AudioController>(audioController)
            .AsSelf()
            .AsImplementedInterfaces();
        // Resolving the controller here makes its object exist from the build on, instead of from
        // the first sound, and marks it to survive scene loads.
        builder.RegisterBuildCallback([](Engine::DI::Container& container) {
            container.Resolve<Services::AudioController>().gameObject().DontDestroyOnLoad();
        });
    }
    // Nothing here resolves these two: they are entry points of the scope, and their work starts
    // in Initialize.
    builder.Register<StorageQuitSave>();
    builder.Register<StorageFailureNotice>();
    builder.RegisterBuildCallback(&ProjectRootScopeContext::ResolveNonLazy);
}

void ProjectRootScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    container.Resolve<Services::AnalyticsController>();
}

Engine::DI::Container& ProjectRootScopeContext::Build() {
    // Tests the pointer and not IsDisposed, so even a scope that was disposed elsewhere blocks a
    // second Build until OnDestroy clears it.
    if (scope) {
        throw std::logic_error("the run-wide scope is built already");
    }
    scope =
        Engine::DI::RootScope::Build(gameObject().scene().runtime(),
                                     [this](Engine::DI::ContainerBuilder& builder) { Configure(builder); });
    return *scope;
}

Engine::DI::Container* ProjectRootScopeContext::Scope() const {
    return scope && !scope->IsDisposed() ? scope.get() : nullptr;
}

void ProjectRootScopeContext::OnDestroy() {
    if (scope) {
        // Dispose ends the services now; dropping the pointer alone would leave them running while
        // another owner still shares the container.
        scope->Dispose();
        scope.reset();
    }
}

} // namespace Game::App
