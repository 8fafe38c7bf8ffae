#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The menu between location runs.
class MenuScene {
public:
    static constexpr std::string_view Name = "Menu";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
