#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The one scene every location is played in; its content follows the progress record: the camera with
/// its two areas, the battle field around the board, the board with its shop, the screen canvas with the
/// panels, and the location scope over all of them.
class LocationScene {
public:
    static constexpr std::string_view Name = "Location_1";
    /// The screen canvas every panel of the location hangs under.
    static constexpr std::string_view CanvasName = "LocationCanvas";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
