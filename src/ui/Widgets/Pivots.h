#pragma once

#include "engine/core/math/Vector2.h"

/// The nine usual pivots and anchors of a rectangle, in its own unit square (x right, y up).
namespace Game::UI::Pivots {

inline constexpr Engine::Vector2 Centre{0.5f, 0.5f};
inline constexpr Engine::Vector2 Top{0.5f, 1.0f};
inline constexpr Engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr Engine::Vector2 Left{0.0f, 0.5f};
inline constexpr Engine::Vector2 Right{1.0f, 0.5f};
inline constexpr Engine::Vector2 TopLeft{0.0f, 1.0f};
inline constexpr Engine::Vector2 TopRight{1.0f, 1.0f};
inline constexpr Engine::Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr Engine::Vector2 BottomRight{1.0f, 0.0f};

} // namespace Game::UI::Pivots
