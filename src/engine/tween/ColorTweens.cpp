/*
 * Builds colour and opacity tweens on Tween::To; the fade of a colour goes through its getter and
 * setter and replaces just the alpha.
 */
#include "engine/tween/ColorTweens.h"

#include <memory>
#include <utility>

namespace Engine {

Tweener<Color> DOColor(ColorGetter getter, ColorSetter setter, Color endValue, float duration) {
    return Tween::To(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<float> DOFade(ColorGetter getter, ColorSetter setter, float endAlpha, float duration) {
    // Shared by both lambdas, since writing the alpha also needs the current colour.
    auto get = std::make_shared<ColorGetter>(std::move(getter));
    // An empty getter reads as fully opaque, and the setter below then writes nothing.
    return Tween::To([get] { return (*get) ? (*get)().a : 1.0f; },
                     [get, setter = std::move(setter)](const float& alpha) {
                         if (*get && setter) {
                             setter((*get)().WithAlpha(alpha));
                         }
                     },
                     endAlpha, duration);
}

Tweener<float> DOFade(std::function<float()> getter, std::function<void(const float&)> setter, float endAlpha,
                      float duration) {
    return Tween::To(std::move(getter), std::move(setter), endAlpha, duration);
}

} // namespace Engine
