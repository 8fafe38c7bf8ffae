#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The menu between location runs: the current location ("Location {n}", with its name and picture) and a
/// big play button that starts it.
class MenuScene {
public:
    static constexpr std::string_view Name = "Menu";
    /// The object of the big play button under the menu's canvas.
    static constexpr std::string_view PlayButtonName = "PlayButton";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
