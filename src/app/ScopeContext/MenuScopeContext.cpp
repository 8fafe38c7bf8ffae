/*
 * Registers the three controllers of the menu scene and creates them, in the same order, in a
 * build callback, so none of them waits for its first use.
 */
#include "app/ScopeContext/MenuScopeContext.h"

#include "app/CheatsController.h"
#include "app/ScopeContext/ResourcesControllerEntry.h"
#include "app/ScopeContext/ScopeRegistrations.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalsController.h"

namespace Game::App {

using Economy::ResourcesController;

void MenuScopeContext::Configure(Engine::DI::ContainerBuilder& builder) {
    // The settings window opens from the menu as well.
    RegisterController<UI::ModalsController<UI::CanvasModal>>(builder);
    RegisterController<ResourcesControllerEntry>(builder);
    RegisterController<CheatsController>(builder);
    builder.RegisterBuildCallback(&MenuScopeContext::ResolveNonLazy);
}

void MenuScopeContext::ResolveNonLazy(Engine::DI::Container& container) {
    container.Resolve<UI::IModalsController>();
    // Found through the Interfaces list of ResourcesControllerEntry, whose constructor resolves
    // the storage and the balance container; both must be reachable from this scope.
    container.Resolve<ResourcesController>();
    container.Resolve<CheatsController>();
}

} // namespace Game::App
