/*
 * Checks the motions behind punch, shake, colour and anchor tweens against values worked out by
 * hand. PunchMotion and ShakePath are asked directly for offsets from the start, with time running
 * from 0 to 1. The colour and anchor tests run real tweens that read and write a local variable
 * through a getter and a setter, and move time with the fixture's Step. Linear easing there makes
 * half the time mean half the way.
 */
#include "TweenFixture.h"
#include "engine/tween/AnchorTweens.h"
#include "engine/tween/ColorTweens.h"
#include "engine/tween/PunchMotion.h"
#include "engine/tween/ShakePath.h"

#include <cmath>
#include <gtest/gtest.h>

namespace TweenTests {
namespace {

using Engine::Color;
using Engine::Ease;
using Engine::Vector2;
using Engine::Vector3;

TEST(PunchMotionTest, SwingsAroundTheStartWithShrinkingSwingsAndEndsThere) {
    const Engine::PunchMotion punch({0.5f, 0.5f, 0.5f}, 4, 0.2f);
    EXPECT_EQ(punch.OffsetAt(0.0f), Vector3::Zero());
    EXPECT_EQ(punch.OffsetAt(1.0f), Vector3::Zero());
    // Peaks of the four half-swings: full push, then back by elasticity, then smaller pushes.
    EXPECT_NEAR(punch.OffsetAt(0.125f).x, 0.5f, 1e-5f);
    // Each of the four swings lasts a quarter, with its peak in the middle. The strength falls by
    // a quarter per swing, and backward swings are also scaled by the elasticity: 0.5 * 0.75 * 0.2
    // = 0.075.
    EXPECT_NEAR(punch.OffsetAt(0.375f).x, -0.5f * 0.75f * 0.2f, 1e-5f);
    EXPECT_NEAR(punch.OffsetAt(0.625f).x, 0.5f * 0.5f, 1e-5f);
    EXPECT_NEAR(punch.OffsetAt(0.875f).x, -0.5f * 0.25f * 0.2f, 1e-5f);
    EXPECT_NEAR(punch.OffsetAt(0.5f).x, 0.0f, 1e-5f); // between two swings it passes the start
    EXPECT_EQ(Engine::PunchMotion::SwingCount(3, 1.0f), 3);
    // A count of zero is raised to two swings.
    EXPECT_EQ(Engine::PunchMotion::SwingCount(0, 1.0f), 2);
}

TEST(ShakePathTest, WithoutRandomnessItSwingsStrictlyAlongTheStrengthAndFades) {
    int draws = 0;
    const Engine::ShakePath path({2.0f, 0.0f, 0.0f}, 4, 0.0f, true, [&](float, float) {
        ++draws;
        return 0.0f;
    });
    // The start, four swings and the return to the start. The swings alternate in sign and shrink
    // by a quarter of the strength: 2, -1.5, 1, -0.5.
    ASSERT_EQ(path.Points().size(), 6u);
    EXPECT_EQ(path.Points()[1], Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.Points()[2], Vector3(-1.5f, 0.0f, 0.0f));
    EXPECT_EQ(path.Points()[3], Vector3(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(path.Points()[4], Vector3(-0.5f, 0.0f, 0.0f));
    EXPECT_EQ(path.OffsetAt(1.0f), Vector3::Zero());
    // Six points make five stretches of 0.2 each, so 0.1 is halfway to the first point at 2.
    EXPECT_NEAR(path.OffsetAt(0.1f).x, 1.0f, 1e-5f);
    // With no randomness the random source is not called at all.
    EXPECT_EQ(draws, 0);
}

TEST(ShakePathTest, RandomPointsStayWithinTheStrength) {
    float next = -1.0f;
    const Engine::ShakePath path({1.0f, 2.0f, 0.0f}, 10, 180.0f, false, [&](float lo, float hi) {
        next = next >= hi ? lo : next + 0.37f;
        return next > hi ? hi : next;
    });
    for (const Vector3& p : path.Points()) {
        EXPECT_LE(std::fabs(p.x), 1.0f);
        EXPECT_LE(std::fabs(p.y), 2.0f);
        EXPECT_EQ(p.z, 0.0f);
    }
    // Even without fading, the path ends back at the start.
    EXPECT_EQ(path.Points().back(), Vector3::Zero());
}

class ColorAndAnchorTweensTest : public TweenFixture {};

TEST_F(ColorAndAnchorTweensTest, FadeChangesOnlyTheAlphaWhileAColourTweenRuns) {
    Color color{1.0f, 0.0f, 0.0f, 1.0f};
    auto get = [&] { return color; };
    auto set = [&](const Color& c) { color = c; };
    Engine::DOColor(get, set, Color{0.0f, 0.0f, 1.0f, 1.0f}, 1.0f).SetEase(Ease::Linear);
    // Both tweens share one colour, so each may write only its own channels. The colour target has
    // alpha 1, yet the final alpha must be the 0 of the fade.
    Engine::DOFade(get, set, 0.0f, 1.0f).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(color.r, 0.5f);
    EXPECT_FLOAT_EQ(color.b, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    Step(0.5f);
    EXPECT_EQ(color, Color(0.0f, 0.0f, 1.0f, 0.0f));
}

TEST_F(ColorAndAnchorTweensTest, AnchoredPositionMovesWholeOrPerAxis) {
    Vector2 anchored{10.0f, 20.0f};
    auto get = [&] { return anchored; };
    auto set = [&](const Vector2& v) { anchored = v; };
    Engine::DOAnchorPosX(get, set, 30.0f, 1.0f).SetEase(Ease::Linear);
    Engine::DOAnchorPosY(get, set, 0.0f, 0.5f).SetEase(Ease::Linear);
    Step(0.5f);
    // After half a second x is halfway from 10 to 30, while y has already finished its shorter
    // tween.
    EXPECT_EQ(anchored, Vector2(20.0f, 0.0f));
    Step(0.5f);
    EXPECT_EQ(anchored, Vector2(30.0f, 0.0f));

    Engine::DOAnchorPos(get, set, {0.0f, 8.0f}, 1.0f).From(Vector2{4.0f, 4.0f}).SetEase(Ease::Linear);
    // From puts the start value in place at once, before any step.
    EXPECT_EQ(anchored, Vector2(4.0f, 4.0f));
    Step(0.5f);
    EXPECT_EQ(anchored, Vector2(2.0f, 6.0f));
}

} // namespace
} // namespace TweenTests
