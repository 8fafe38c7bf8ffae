#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The menu between location runs: the stars held, the fight tab with the current location ("Location
/// {n}", its name and picture) and the play button that starts it, the upgrades tab with the track of
/// global upgrades, and the tab bar.
class MenuScene {
public:
    static constexpr std::string_view Name = "Menu";
    /// Objects under the menu's canvas.
    static constexpr std::string_view PlayButtonName = "PlayButton";
    static constexpr std::string_view StarsPanelName = "StarsPanel";
    static constexpr std::string_view UpgradesViewName = "UpgradesView";
    static constexpr std::string_view TabBarName = "TabBar";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
