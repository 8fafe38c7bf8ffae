#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Game::Scenes {

/// The gear button that opens the settings window, at `position` from the top right corner of `canvas`
/// (its own top right corner there). The scene's scope must hold the modals controller, and the run-wide
/// ModalsInfo the settings window (the shipped one lists it).
Engine::GameObject& BuildSettingsButton(Engine::Transform& canvas, Engine::Vector2 position);

/// The object name of the gear button.
inline constexpr const char* SettingsButtonName = "SettingsButton";

} // namespace Game::Scenes
