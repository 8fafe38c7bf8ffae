#pragma once

#include <functional>
#include <string_view>

namespace Engine {

/// The standard set of easing curves (Robert Penner's equations). Each maps the normalized time of a
/// tween in [0, 1] to the interpolation factor; every curve gives exactly 0 at t = 0 and 1 at t = 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A designer-made curve: normalized time in, interpolation factor out.
using EaseFunction = std::function<float(float)>;

/// The factor of `ease` at normalized time `t`; t is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

/// The ease's name as designers write it ("OutBack"); empty for a value outside the enumeration.
std::string_view EaseName(Ease ease);

/// The ease named `name` (case-sensitive, as EaseName writes it); false when no ease has that name.
bool TryParseEase(std::string_view name, Ease& ease);

} // namespace Engine
