#include "scenes/battlescreen/BattleScreenRegistrations.h"

#include "engine/di/ContainerBuilder.h"
#include "location/battlescreen/BattleScreenControllerAdapter.h"

namespace Game::Scenes::BattleScreen {

void RegisterBattleScreenServices(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Battle::ViewController::BattleScreenControllerAdapter>().AsImplementedInterfaces();
}

} // namespace Game::Scenes::BattleScreen
