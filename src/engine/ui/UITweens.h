#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class RectTransform;
class ScrollRect;

// Tweens of interface values. Each has the component as its target, so Tween::Kill(&component) stops
// it, and is linked to the component's lifetime.

Tweener<Vector2> DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration);
Tweener<float> DOAnchorPosX(RectTransform& rect, float endValue, float duration);
Tweener<float> DOAnchorPosY(RectTransform& rect, float endValue, float duration);
Tweener<Vector2> DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration);
Tweener<float> DOFade(CanvasGroup& group, float endAlpha, float duration);
Tweener<Color> DOColor(Graphic& graphic, Color endValue, float duration);
Tweener<float> DOFade(Graphic& graphic, float endAlpha, float duration);
Tweener<float> DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration);

} // namespace Engine::UI
