/*
 * Registers the screen's adapter under the interfaces it implements, so the views can resolve it
 * without knowing the class.
 */
#include "scenes/battlescreen/BattleScreenRegistrations.h"

#include "engine/di/ContainerBuilder.h"
#include "location/battlescreen/BattleScreenControllerAdapter.h"

namespace Game::Scenes {

void RegisterBattleScreenServices(Engine::DI::ContainerBuilder& builder) {
    builder.Register<Location::BattleScreen::BattleScreenControllerAdapter>().AsImplementedInterfaces();
}

} // namespace Game::Scenes
