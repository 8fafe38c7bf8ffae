#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// The transit scene between the menu (or a location change) and the location scene.
class SceneLoaderScene {
public:
    static constexpr std::string_view Name = "SceneLoader";

    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
