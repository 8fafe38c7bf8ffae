/*
 * Checks arithmetic on rectangles described by anchors, as fractions of the parent, plus offsets
 * in units. The geometry tests change, clamp and blend such values without any scene object, given
 * the parent's size, and one test passes them through a real RectTransform and back. The adapter
 * tests then turn a safe area in pixels into anchors of the same kind.
 */
#include "ui/Widgets/RectGeometry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "ui/Widgets/RectTransformSafeAreaAdapter.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Game::UI::RectGeometry;

constexpr Vector2 Parent{400.0f, 200.0f};

TEST(RectGeometryTest, ReanchoringKeepsTheRectangleWhereItIs) {
    RectGeometry geometry(0.25f, 0.25f, 0.75f, 0.75f, 10.0f, 5.0f, -10.0f, -5.0f);
    const RectGeometry before = geometry;
    // Moving the anchor is paid for in the offset. The left edge lies at 0.25 * 400 + 10 = 110, so
    // from anchor 0 the offset is 110; the right edge at 0.75 * 400 - 10 = 290 is -110 from anchor
    // 1.
    geometry.SetInvariantAnchorMin({0.0f, 0.0f}, Parent);
    geometry.SetInvariantAnchorMax({1.0f, 1.0f}, Parent);
    EXPECT_EQ(geometry.anchorMin, Vector2::Zero());
    EXPECT_EQ(geometry.offsetMin, (Vector2{110.0f, 55.0f}));
    EXPECT_EQ(geometry.offsetMax, (Vector2{-110.0f, -55.0f}));
    EXPECT_FLOAT_EQ(geometry.SqrDistance(before, Parent), 0.0f);
    // The anchors agree, so just the offsets count: 3 * 3 + 4 * 4 = 25.
    EXPECT_FLOAT_EQ(RectGeometry::Full.SqrDistance(RectGeometry(0, 0, 1, 1, 3, 0, 0, 4), Parent), 25.0f);
}

TEST(RectGeometryTest, ClampKeepsTheOffsetsBetweenTwoLayoutsOfOtherAnchors) {
    RectGeometry geometry = RectGeometry::Full;
    geometry.offsetMin = {-50.0f, 0.0f};
    // Both bounds are anchored in the middle; at the full anchors they are offsets from the edges.
    const RectGeometry min(0.5f, 0.5f, 0.5f, 0.5f, -150.0f, -100.0f, 150.0f, 100.0f);
    // At the full anchors the left offset of `min` is 200 - 150 = 50 and that of `max` is 200 -
    // 190 = 10, so -50 is raised to 10. Here the bound from `min` is the larger number, so the two
    // must be put in order for each component. The top offset shows the same: 0 lies within -10 to
    // 0 and stays.
    const RectGeometry max(0.5f, 0.5f, 0.5f, 0.5f, -190.0f, -90.0f, 190.0f, 90.0f);
    geometry.Clamp(min, max, Parent);
    EXPECT_EQ(geometry.anchorMin, Vector2::Zero());
    EXPECT_EQ(geometry.offsetMin, (Vector2{10.0f, 0.0f}));
    EXPECT_EQ(geometry.offsetMax, (Vector2{-10.0f, -0.0f}));
}

TEST(RectGeometryTest, LerpClampsAndLerpUnclampedOvershoots) {
    const RectGeometry a(0, 0, 0, 0, 0, 0, 0, 0);
    const RectGeometry b(1, 1, 1, 1, 10, 10, 10, 10);
    // A factor of 2 is cut to 1 and gives exactly `b`, while the unclamped form below extends the
    // line: 10 * 1.5 = 15.
    EXPECT_EQ(RectGeometry::Lerp(a, b, 2.0f), b);
    EXPECT_EQ(RectGeometry::LerpUnclamped(a, b, 1.5f).offsetMax, (Vector2{15.0f, 15.0f}));
    EXPECT_EQ(RectGeometry::Lerp(a, b, 0.5f).anchorMax, (Vector2{0.5f, 0.5f}));
}

TEST(RectGeometryTest, ApplyAndReadBackThroughARectangle) {
    Engine::Runtime runtime;
    auto& rect = *Engine::UI::RectTransform::CreateObject("Panel").GetComponent<Engine::UI::RectTransform>();
    const RectGeometry geometry(0.1f, 0.2f, 0.9f, 0.8f, 1.0f, 2.0f, -3.0f, -4.0f);
    geometry.Apply(rect);
    EXPECT_EQ(RectGeometry(rect), geometry);
}

TEST(SafeAreaAdapterTest, AnchorsTheChosenSidesToTheSafeArea) {
    Engine::Runtime runtime;
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Safe");
    auto& rect = *object.GetComponent<Engine::UI::RectTransform>();
    auto& adapter = object.AddComponent<Game::UI::RectTransformSafeAreaAdapter>();
    const Engine::Rect safe{27.0f, 48.0f, 486.0f, 864.0f};
    adapter.impact = Game::UI::RectTransformSafeAreaAdapter::Vertical;
    // Only the y anchors move: 48 / 960 = 0.05 and (48 + 864) / 960 = 0.95. The x anchors stay at
    // 0.5, where the new rectangle had them.
    adapter.Apply(safe, {540.0f, 960.0f});
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.5f, 0.05f})) << "the sides left out keep their anchors";
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.5f, 0.95f}));
    // The sides are read anew on each Apply, so the second call adds x: 27 / 540 = 0.05 and (27 +
    // 486) / 540 = 0.95.
    adapter.impact = Game::UI::RectTransformSafeAreaAdapter::All;
    adapter.Apply(safe, {540.0f, 960.0f});
    EXPECT_EQ(rect.anchorMin(), (Vector2{0.05f, 0.05f}));
    EXPECT_EQ(rect.anchorMax(), (Vector2{0.95f, 0.95f}));
}

TEST(SafeAreaAdapterTest, OnADesktopWindowTheWholeScreenIsSafe) {
    Engine::Runtime runtime;
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Safe");
    object.AddComponent<Game::UI::RectTransformSafeAreaAdapter>();
    // Nothing calls Apply here; the adapter has to do it by itself within the first frame.
    runtime.Step(0.02f);
    EXPECT_EQ(object.GetComponent<Engine::UI::RectTransform>()->anchorMin(), Vector2::Zero());
    EXPECT_EQ(object.GetComponent<Engine::UI::RectTransform>()->anchorMax(), Vector2::One());
}

} // namespace
