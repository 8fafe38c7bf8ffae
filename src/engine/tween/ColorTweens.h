#pragma once

#include "engine/core/math/Color.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Engine {

// Colour and opacity tweens over any object that has a colour (images, labels, materials) or an
// opacity (groups). Give the object to SetTarget so that Tween::Kill(object) stops them, and link
// the tween to the object's scene object when the getter or setter would outlive it.

using ColorGetter = std::function<Color()>;
using ColorSetter = std::function<void(const Color&)>;

/// Tweens the whole colour, alpha included.
Tweener<Color> DOColor(ColorGetter getter, ColorSetter setter, Color endValue, float duration);

/// Tweens only the alpha of the colour; the other channels are read anew on every step, so a colour
/// tween running at the same time keeps its say over them.
Tweener<float> DOFade(ColorGetter getter, ColorSetter setter, float endAlpha, float duration);

/// Tweens an opacity kept as a plain number (an opacity group's alpha).
Tweener<float> DOFade(std::function<float()> getter, std::function<void(const float&)> setter, float endAlpha,
                      float duration);

} // namespace Engine
