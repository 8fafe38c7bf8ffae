#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// Tweens of a layout rectangle's anchored position, over its getter and setter; a rectangle type adds
// its one-line DOAnchorPos(rect, ...) on top of these, with the rectangle as target and link.

using Vector2Getter = std::function<Vector2()>;
using Vector2Setter = std::function<void(const Vector2&)>;

Tweener<Vector2> DOAnchorPos(Vector2Getter getter, Vector2Setter setter, Vector2 endValue, float duration);
/// Only x moves; y is read anew on every step.
Tweener<float> DOAnchorPosX(Vector2Getter getter, Vector2Setter setter, float endValue, float duration);
/// Only y moves; x is read anew on every step.
Tweener<float> DOAnchorPosY(Vector2Getter getter, Vector2Setter setter, float endValue, float duration);

} // namespace Engine
