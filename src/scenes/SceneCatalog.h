#pragma once

#include <string>

namespace Engine {
class SceneManager;
}

namespace Game::Scenes {

/// Registers the builder of every scene of the game by name: "Game", "SceneLoader", "Location_1", "Menu",
/// and the testers' "Balancer".
void RegisterAllScenes(Engine::SceneManager& sceneManager);

/// The scene a run starts with ("Game").
std::string FirstSceneName();

/// The scene a run started for the balance and snapshot screen starts with ("Balancer").
std::string BalancerSceneName();

} // namespace Game::Scenes
