#include "app/LocationEndEvents.h"

#include "battle/controller/BattleController.h"
#include "engine/di/Container.h"

namespace Game::App {

LocationEndEvents LocationEndEvents::Of(Engine::DI::Container& container) {
    auto* battle = container.TryResolve<Battle::Controller::BattleController>();
    if (battle == nullptr) {
        return {};
    }
    return {&battle->OnLocationDoneEvent, &battle->OnLocationFailEvent, &battle->OnLocationExitEvent};
}

} // namespace Game::App
