#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine::UI {

/// Where content sits in a rectangle: text in a label, children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// The anchor as fractions: x 0 left, 0.5 centre, 1 right; y 0 bottom, 0.5 middle, 1 top.
constexpr Vector2 AlignmentFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

} // namespace Engine::UI
