#pragma once

#include <string_view>

namespace Engine {
class Scene;
}

namespace Game::Scenes {

/// A small scene that stands in until the game's own scenes exist: one slowly turning object.
class PlaceholderScene {
public:
    static constexpr std::string_view Name = "Placeholder";
    static void Build(Engine::Scene& scene);
};

} // namespace Game::Scenes
