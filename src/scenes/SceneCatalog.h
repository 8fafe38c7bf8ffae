#pragma once

#include <string>

namespace Engine {
class SceneManager;
}

namespace Game::Scenes {

/// Registers the builder of every scene of the game by name.
void RegisterAllScenes(Engine::SceneManager& sceneManager);

/// The scene a run starts with.
std::string FirstSceneName();

} // namespace Game::Scenes
