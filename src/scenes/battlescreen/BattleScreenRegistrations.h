#pragma once

namespace Engine::DI {
class ContainerBuilder;
}

namespace Game::Scenes {

/// Registers what the battle screen's views need in the location scope besides the scope's own
/// controllers: the screen's view of the BattleController (as IBattleScreenController). Register it
/// after the BattleController.
void RegisterBattleScreenServices(Engine::DI::ContainerBuilder& builder);

} // namespace Game::Scenes
