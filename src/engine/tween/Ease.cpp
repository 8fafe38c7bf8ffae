/*
 * Computes the easing curves and converts between eases and their names. EvaluateEase settles the
 * two ends itself and passes the times between them to Evaluate, which holds one formula per
 * curve. The power, back and bounce families build on the few constants and helpers at the top.
 * Name lookup in both directions searches the same table.
 */
#include "engine/tween/Ease.h"

#include "engine/core/math/Mathf.h"

#include <array>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

constexpr float HalfPi = Mathf::Pi * 0.5f;
// Sets how far the back curves shoot past the end: with this value OutBack peaks at about 1.1,
// near t = 0.58.
constexpr float BackOvershoot = 1.70158f;
constexpr float BackInOutOvershoot = BackOvershoot * 1.525f;
// Used as an angular factor on 10t, so a full swing takes 3 / 10 = 0.3 of the tween; the in-out
// factor works on 20t and gives 4.5 / 20 = 0.225.
constexpr float ElasticPeriod = 2.0f * Mathf::Pi / 3.0f;
constexpr float ElasticInOutPeriod = 2.0f * Mathf::Pi / 4.5f;

float Pow2(float e) {
    return std::exp2(e);
}

float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) {
        return n * t * t;
    }
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

/// "In" of a power curve, its mirrored "Out" and the two halves joined for "InOut".
float InPow(float t, int p) {
    return std::pow(t, static_cast<float>(p));
}
float OutPow(float t, int p) {
    // The in curve turned half round: t = 0.25 with p = 2 gives 1 - 0.5625 = 0.4375.
    return 1.0f - std::pow(1.0f - t, static_cast<float>(p));
}
float InOutPow(float t, int p) {
    // Each half runs at double speed and half height, and they meet at 0.5: with p = 2, t = 0.25
    // gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? InPow(2.0f * t, p) * 0.5f
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(p)) * 0.5f;
}

// Expects t strictly between 0 and 1, as EvaluateEase ensures. Outside that range the circular
// curves could take the root of a negative number.
float Evaluate(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HalfPi);
    case Ease::OutSine:
        return std::sin(t * HalfPi);
    case Ease::InOutSine:
        return -(std::cos(Mathf::Pi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        // At t = 0 this would give 2^-10, about 0.001, rather than 0, one reason why the ends are
        // handled by EvaluateEase.
        return Pow2(10.0f * t - 10.0f);
    case Ease::OutExpo:
        return 1.0f - Pow2(-10.0f * t);
    case Ease::InOutExpo:
        return t < 0.5f ? Pow2(20.0f * t - 10.0f) * 0.5f : (2.0f - Pow2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InCirc:
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                        : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
    case Ease::InBack:
        // Dips to about -0.1 near t = 0.42 before rising, so callers must accept factors outside
        // [0, 1].
        return (BackOvershoot + 1.0f) * t * t * t - BackOvershoot * t * t;
    case Ease::OutBack: {
        // Shifted to run from -1 to 0, which makes the curve the mirror of InBack.
        const float u = t - 1.0f;
        return 1.0f + (BackOvershoot + 1.0f) * u * u * u + BackOvershoot * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BackInOutOvershoot;
        if (t < 0.5f) {
            const float u = 2.0f * t;
            return u * u * ((c + 1.0f) * u - c) * 0.5f;
        }
        const float u = 2.0f * t - 2.0f;
        return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
    }
    case Ease::InElastic:
        // The shift of 10.75 brings the sine to -1 at t = 1, where the growing power reaches 1, so
        // the curve arrives at 1.
        return -Pow2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ElasticPeriod);
    case Ease::OutElastic:
        return Pow2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * ElasticPeriod) + 1.0f;
    case Ease::InOutElastic: {
        // At t = 0.5 the sine is -1 and both halves give 0.5, so they join without a jump.
        const float s = std::sin((20.0f * t - 11.125f) * ElasticInOutPeriod);
        return t < 0.5f ? -(Pow2(20.0f * t - 10.0f) * s) * 0.5f : Pow2(-20.0f * t + 10.0f) * s * 0.5f + 1.0f;
    }
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        // The bounce is played reversed, then forwards: t = 0.25 gives (1 - 0.765625) / 2, about
        // 0.117.
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached for values outside the enumeration, which behave as linear.
    return t;
}

// A new ease needs an entry here and a larger array size; without one it has no name and cannot be
// parsed. The names are literals, so the views handed out stay valid.
constexpr std::array<std::pair<Ease, std::string_view>, 31> Names{{
    {Ease::Linear, "Linear"},           {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},         {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},           {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},     {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},       {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},         {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},   {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},       {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},           {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},     {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},         {Ease::InOutCirc, "InOutCirc"},
    {Ease::InBack, "InBack"},           {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},     {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},   {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBounce, "InBounce"},       {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
}};

} // namespace

float EvaluateEase(Ease ease, float t) {
    // The ends are exact for every curve, so a finished tween lands on its end value.
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Evaluate(ease, t);
}

std::string_view EaseName(Ease ease) {
    for (const auto& [value, name] : Names) {
        if (value == ease) {
            return name;
        }
    }
    return {};
}

bool TryParseEase(std::string_view name, Ease& ease) {
    for (const auto& [value, text] : Names) {
        if (text == name) {
            ease = value;
            return true;
        }
    }
    // `ease` keeps its old value when nothing matches.
    return false;
}

} // namespace Engine
