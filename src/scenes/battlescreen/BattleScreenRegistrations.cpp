#include "scenes/battlescreen/BattleScreenRegistrations.h"

#include "battle/screen/BattleScreenControllerAdapter.h"
#include "engine/di/ContainerBuilder.h"

namespace Game::Scenes::BattleScreen {

void RegisterBattleScreenServices(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Battle::ViewController::BattleScreenControllerAdapter>().AsImplementedInterfaces();
}

} // namespace Game::Scenes::BattleScreen
