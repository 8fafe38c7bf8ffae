#pragma once

#include <string>

namespace Engine {
class SceneManager;
}

namespace Game::Scenes {

/// Registers the builder of every scene of the game by name: "Game", "SceneLoader", "Location_1", "Menu".
void RegisterAllScenes(Engine::SceneManager& sceneManager);

/// The scene a run starts with ("Game").
std::string FirstSceneName();

} // namespace Game::Scenes
