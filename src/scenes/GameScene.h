#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The first scene of a run: the start-up that opens the storage and then moves on to `NextScene`.
class GameScene {
public:
    static constexpr std::string_view Name = "Game";
    /// Where the start-up sends the player: straight into the location through the transit scene.
    static constexpr std::string_view NextScene = "SceneLoader";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
