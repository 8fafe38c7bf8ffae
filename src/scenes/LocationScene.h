#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The one scene every location is played in; its content follows the progress record.
class LocationScene {
public:
    static constexpr std::string_view Name = "Location_1";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
