/*
 * Checks the easing curves as pure functions of time, without running a tween. Fixed points pin
 * down the shape of each curve, while the other tests check rules that hold across curves: exact
 * end values, clamping, the mirror relation between in and out curves, and names that parse back
 * to their value. Tests that must cover every curve loop over one hand-written list.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace {

using Engine::Ease;
using Engine::EvaluateEase;

// Holds Linear plus ten families in three forms, 31 curves. A new curve has to be added here by
// hand, or the end value and name tests will pass without looking at it.
constexpr Ease AllEases[] = {
    Ease::Linear,      Ease::InSine,    Ease::OutSine,    Ease::InOutSine,    Ease::InQuad,   Ease::OutQuad,
    Ease::InOutQuad,   Ease::InCubic,   Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,  Ease::OutQuart,
    Ease::InOutQuart,  Ease::InQuint,   Ease::OutQuint,   Ease::InOutQuint,   Ease::InExpo,   Ease::OutExpo,
    Ease::InOutExpo,   Ease::InCirc,    Ease::OutCirc,    Ease::InOutCirc,    Ease::InBack,   Ease::OutBack,
    Ease::InOutBack,   Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce, Ease::OutBounce,
    Ease::InOutBounce,
};

// One expected value of a curve at time t. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
// InExpo at 0.5 is 2 to the power of -5 = 0.03125. Values below 0 or above 1 are right for the
// Back and Elastic curves, which overshoot.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

// Reference values of the standard equations.
constexpr EasePoint Points[] = {
    {Ease::Linear, 0.5f, 0.5f},
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.5f, 0.5f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::InQuad, 0.25f, 0.0625f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.5f, 0.5f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::OutCubic, 0.25f, 0.578125f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.5f, 0.5f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.5f, 0.5f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InOutQuint, 0.5f, 0.5f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.5f, 0.5f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.5f, 0.5f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.5f, 0.5f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.25f, 0.47265625f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::InOutBounce, 0.5f, 0.5f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, MatchesReferenceValues) {
    for (const EasePoint& point : Points) {
        // The tolerance absorbs float rounding in curves built on sines, roots and powers.
        EXPECT_NEAR(EvaluateEase(point.ease, point.t), point.expected, 1e-5f)
            << Engine::EaseName(point.ease) << " at " << point.t;
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsExactlyAtOne) {
    for (const Ease ease : AllEases) {
        // Compared exactly, unlike the points above. The plain InExpo formula gives 2 to the power
        // of -10 at time 0, about 0.001, which would fail here.
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f) << Engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f) << Engine::EaseName(ease);
        // Outside [0, 1] the time is clamped.
        EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << Engine::EaseName(ease);
        EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << Engine::EaseName(ease);
    }
}

TEST(EaseTest, OutCurvesMirrorInCurves) {
    constexpr std::pair<Ease, Ease> Pairs[] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InQuint, Ease::OutQuint},     {Ease::InExpo, Ease::OutExpo},
        {Ease::InCirc, Ease::OutCirc},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce},
    };
    for (const auto& [in, out] : Pairs) {
        for (const float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
            EXPECT_NEAR(EvaluateEase(out, t), 1.0f - EvaluateEase(in, 1.0f - t), 1e-5f)
                << Engine::EaseName(out);
        }
    }
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (const Ease ease : AllEases) {
        // Starting from Linear means that, for the other curves, a parser that reports success
        // without writing the result is caught.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(Engine::TryParseEase(Engine::EaseName(ease), parsed)) << Engine::EaseName(ease);
        EXPECT_EQ(parsed, ease);
    }
    // Deliberately not Linear, so a parser that falls back to the first curve on failure would be
    // noticed. The lower-case spelling shows that case matters.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(Engine::TryParseEase("outback", untouched));
    EXPECT_FALSE(Engine::TryParseEase("", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}

} // namespace
