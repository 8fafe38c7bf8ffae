/*
 * Keeps the balance tables and the storage found in the container as plain pointers for derived
 * tabs to read.
 */
#include "app/Menu/MenuTabView.h"

#include "balance/BalanceContainer.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"

namespace Core::Ui {

void MenuTabView::Inject(Engine::DI::Container& container) {
    balanceContainer = container.TryResolve<::Core::Balance::BalanceContainer>();
    storage = container.TryResolve<Vantorix::Persistence::Storage>();
}

} // namespace Core::Ui
