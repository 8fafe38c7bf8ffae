#include "app/ScopeContext/MenuScopeContext.h"

#include "app/CheatsController.h"
#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"

namespace ScopeContext {

using Game::Cheats::Controller::CheatsController;
using Game::Economy::Controller::ResourcesController;

void MenuScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    RegisterController<ResourcesControllerEntry>(builder);
    RegisterController<CheatsController>(builder);
    builder.RegisterBuildCallback(&MenuScopeContext::ResolveNonLazy);
}

void MenuScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    container.Resolve<ResourcesController>();
    container.Resolve<CheatsController>();
}

} // namespace ScopeContext
