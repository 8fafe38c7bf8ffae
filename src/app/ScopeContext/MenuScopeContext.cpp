#include "app/ScopeContext/MenuScopeContext.h"

#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"

namespace ScopeContext {

using Game::Economy::Controller::ResourcesController;

void MenuScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    RegisterController<ResourcesControllerEntry>(builder);
    // Still to come, in this order:
    //   RegisterController<Game::Cheats::Controller::CheatsController>(builder);
    builder.RegisterBuildCallback(&MenuScopeContext::ResolveNonLazy);
}

void MenuScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    container.Resolve<ResourcesController>();
    // Still to come: container.Resolve<Game::Cheats::Controller::CheatsController>();
}

} // namespace ScopeContext
