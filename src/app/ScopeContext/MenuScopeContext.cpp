#include "app/ScopeContext/MenuScopeContext.h"

#include "app/CheatsController.h"
#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"

namespace Game::App {

using Economy::ResourcesController;

void MenuScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    RegisterController<ResourcesControllerEntry>(builder);
    RegisterController<CheatsController>(builder);
    builder.RegisterBuildCallback(&MenuScopeContext::ResolveNonLazy);
}

void MenuScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    container.Resolve<ResourcesController>();
    container.Resolve<CheatsController>();
}

} // namespace Game::App
