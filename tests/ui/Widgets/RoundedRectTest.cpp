/*
 * Checks a rounded rectangle in two stages: how the requested corner radii are fitted to the
 * sides, and what mesh comes out of them. The radii cases need no layout, since the size is passed
 * in. The mesh tests give the object a size, set the radii and read the vertices corner by corner,
 * starting at the right-top, with a fan centre, then the arc, then the fringe if the edge is
 * smooth.
 */
#include "ui/Widgets/RoundedRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Game::UI::RoundedRect;

struct RadiiCase {
    const char* name;
    float width;
    float height;
    std::vector<float> radius;
    std::array<float, 4> fitted; ///< right-top, left-top, left-bottom, right-bottom
};

class RoundedRectRadii : public ::testing::TestWithParam<RadiiCase> {
protected:
    Engine::Runtime runtime;
};

TEST_P(RoundedRectRadii, AreFittedToTheSides) {
    const RadiiCase& param = GetParam();
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Rounded");
    auto& rect = object.AddComponent<RoundedRect>();
    rect.radius = param.radius;
    const std::array<float, 4> fitted = rect.FittedRadii(param.width, param.height);
    for (std::size_t i = 0; i < fitted.size(); ++i) {
        EXPECT_NEAR(fitted[i], param.fitted[i], 1e-4f) << "corner " << i;
    }
}

// Two radii that share a side and do not fit are shrunk by the same factor. On the right side 80 +
// 80 = 160 must fit into 40, so both become 80 * 40 / 160 = 20, while 10 + 10 on the left fits and
// stays. Along the top, 90 + 60 = 150 into 100 gives 60 and 40. A single entry serves all four
// corners, but with two or more entries the missing ones count as zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundedRectRadii,
    ::testing::Values(
        RadiiCase{"common_radius_halved_to_the_short_side", 100, 40, {30}, {20, 20, 20, 20}},
        RadiiCase{"radius_that_fits", 100, 40, {15}, {15, 15, 15, 15}},
        RadiiCase{"per_corner_right_side_too_long", 100, 40, {80, 10, 10, 80}, {20, 10, 10, 20}},
        RadiiCase{"per_corner_top_too_long", 100, 200, {90, 60, 0, 0}, {60, 40, 0, 0}},
        RadiiCase{"negative_and_huge_are_clamped", 3000, 3000, {-5, 5000, 0, 0}, {0, 1000, 0, 0}},
        RadiiCase{"missing_corner_entries_are_sharp", 100, 100, {10, 20}, {10, 20, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

class RoundedRectMesh : public ::testing::Test {
protected:
    RoundedRect& Make(float width, float height) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Rounded");
        object.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({width, height});
        return object.AddComponent<RoundedRect>();
    }

    Engine::Runtime runtime;
};

TEST_F(RoundedRectMesh, SharpCornersAreSinglePoints) {
    RoundedRect& rect = Make(100, 40);
    // A radius this small counts as a sharp corner: one vertex at the corner itself, with no
    // centre or arc.
    rect.SetRadius(0.001f);
    const Engine::UI::UIMesh mesh = rect.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, 20.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, -20.0f);
}

TEST_F(RoundedRectMesh, SmoothArcHasInnerVerticesOneUnitInsideAndATransparentFringe) {
    RoundedRect& rect = Make(100, 100);
    rect.SetRadius(30.0f);
    rect.color = {0.2f, 0.4f, 0.6f, 1.0f};
    const Engine::UI::UIMesh mesh = rect.BuildMesh();
    // The number of arc segments grows with the root of the radius: sqrt(30) is about 5.48, times
    // quarterPi about 4.3, rounded down to 4, plus 1 gives 5.
    const int n = static_cast<int>(std::floor(std::sqrt(30.0f) * RoundedRect::quarterPi)) + 1;
    ASSERT_EQ(n, 5);
    // One centre, n + 1 = 6 arc points and n = 5 fringe points make 12 vertices a corner, 48 in
    // all.
    const std::size_t perCorner = 1 + static_cast<std::size_t>(n + 1) + static_cast<std::size_t>(n);
    ASSERT_EQ(mesh.vertices.size(), 4 * perCorner);

    // The right-top corner comes first: its centre, its arc, its fringe.
    const Engine::Vector2 centre{20.0f, 20.0f};
    const auto distance = [&](std::size_t i) {
        const Engine::Vector3 p = mesh.vertices[i].position;
        return std::hypot(p.x - centre.x, p.y - centre.y);
    };
    EXPECT_NEAR(distance(0), 0.0f, 1e-4f);
    EXPECT_NEAR(distance(1), 30.0f, 1e-3f) << "the arc's ends lie on it";
    EXPECT_NEAR(distance(1 + static_cast<std::size_t>(n)), 30.0f, 1e-3f);
    for (int i = 1; i < n; ++i) {
        EXPECT_NEAR(distance(1 + static_cast<std::size_t>(i)), 29.0f, 1e-3f) << "inner arc vertex " << i;
    }
    for (int i = 0; i < n; ++i) {
        // The fringe follows the centre and the six arc points, so it starts at index 7.
        const std::size_t fringe = 2 + static_cast<std::size_t>(n) + static_cast<std::size_t>(i);
        EXPECT_GT(distance(fringe), 30.0f);
        EXPECT_EQ(mesh.vertices[fringe].color.a, 0.0f);
        // The fringe keeps the colour and loses just the alpha, so the edge fades out without a
        // dark rim.
        EXPECT_EQ(mesh.vertices[fringe].color.r, 0.2f);
    }
    // The arc starts at the top edge and ends at the right edge.
    EXPECT_NEAR(mesh.vertices[1].position.y, 50.0f, 1e-3f);
    EXPECT_NEAR(mesh.vertices[1 + static_cast<std::size_t>(n)].position.x, 50.0f, 1e-3f);
    // Each index must point at an existing vertex, or the triangles would read past the end of the
    // list.
    for (const std::uint32_t index : mesh.indices) {
        ASSERT_LT(index, mesh.vertices.size());
    }
}

TEST_F(RoundedRectMesh, WithoutSmoothEdgeTheArcHasNoFringe) {
    RoundedRect& rect = Make(100, 100);
    rect.SetRadius(30.0f);
    rect.SetSmoothEdge(false);
    // What remains per corner is the centre and the six arc points.
    EXPECT_EQ(rect.BuildMesh().vertices.size(), 4u * (1 + 6));
}

TEST_F(RoundedRectMesh, PerCornerRadiiMoveTheFanCentreTowardsTheCorner) {
    RoundedRect& rect = Make(100, 100);
    rect.SetRadius(20.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_FALSE(rect.IsSameRadius());
    const Engine::UI::UIMesh mesh = rect.BuildMesh();
    // The arc's own centre is at 50 - 20 = 30. The fan centre sits 10 units further out along the
    // diagonal, which is about 7.07 on each axis.
    const float shift = 10.0f * std::sqrt(0.5f);
    EXPECT_NEAR(mesh.vertices[0].position.x, 30.0f + shift, 1e-3f);
    EXPECT_NEAR(mesh.vertices[0].position.y, 30.0f + shift, 1e-3f);
}

} // namespace
