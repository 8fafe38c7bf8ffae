#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The testers' balance and snapshot screen, the first scene of a run started with --balancer. It stays
/// open until PLAY goes on to "Game" (or a restore quits the game).
class BalancerScene {
public:
    static constexpr std::string_view Name = "Balancer";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
