/*
 * Fetches the tab's services and hooks Init to language changes.
 */
#include "menu/MenuTabView.h"

#include "balance/BalanceContainer.h"
#include "engine/di/Container.h"
#include "persistence/Storage.h"

namespace Game::Menu {

// Derived tabs check both pointers for null before using them.
void MenuTabView::Inject(Engine::DI::Container& container) {
    balanceContainer = container.TryResolve<Balance::BalanceContainer>();
    storage = container.TryResolve<Persistence::Storage>();
}

void MenuTabView::Awake() {
    languageFollower.Follow([this] { Init(); });
}

} // namespace Game::Menu
