/*
 * Looks up the scope's battle controller and borrows the addresses of its events. The pointers do
 * not own anything and must not be used after that controller is destroyed.
 */
#include "app/LocationEndEvents.h"

#include "engine/di/Container.h"
#include "location/waves/BattleController.h"

namespace Game::App {

LocationEndEvents LocationEndEvents::Of(Engine::DI::Container& container) {
    auto* battle = container.TryResolve<Location::Waves::BattleController>();
    if (battle == nullptr) {
        return {};
    }
    return {&battle->OnLocationDoneEvent, &battle->OnLocationFailEvent, &battle->OnLocationExitEvent};
}

} // namespace Game::App
