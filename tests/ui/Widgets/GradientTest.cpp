/*
 * Checks how a gradient colours a mesh, from the position on the curve to the finished vertex
 * colours. The layout cases build a real image whose mesh passes through the gradient, using a
 * black-to-white curve so that a vertex's red is its curve position. The curve tests call the
 * position function directly, where values above 1 are still visible.
 */
#include "ui/Widgets/Gradient.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Game::UI::Gradient;
using Style = Gradient::Style;

struct LayoutCase {
    const char* name;
    Style style;
    /// The curve position (the red of a black-to-white curve) at the corners bottom-left, top-left,
    /// top-right, bottom-right.
    std::array<float, 4> corners;
};

class GradientLayouts : public ::testing::TestWithParam<LayoutCase> {
protected:
    Engine::Runtime runtime;
};

TEST_P(GradientLayouts, ColourTheCornersAndKeepTheAlpha) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Panel");
    object.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 100.0f});
    auto& image = object.AddComponent<Engine::UI::Image>();
    // The image has no green, yet the vertices must follow the curve in green too: the gradient
    // replaces the colour and takes over the alpha alone, here 0.5.
    image.color = {1.0f, 0.0f, 0.0f, 0.5f};
    auto& gradient = object.AddComponent<Gradient>();
    gradient.style = GetParam().style;
    gradient.SetColors(Game::UI::ColorGradient::Between(Engine::Color::Black(), Engine::Color::White()));

    const Engine::UI::UIMesh mesh = image.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(mesh.vertices[i].color.r, GetParam().corners[i], 1e-4f) << "corner " << i;
        EXPECT_NEAR(mesh.vertices[i].color.g, GetParam().corners[i], 1e-4f);
        EXPECT_FLOAT_EQ(mesh.vertices[i].color.a, 0.5f) << "a see-through graphic stays see-through";
    }
    // The 200 by 100 rectangle lies around its centre, so its lowest corner is (-100, -50), and
    // the normalizer turns a width of 200 into 1.
    EXPECT_EQ(gradient.min, (Engine::Vector2{-100.0f, -50.0f}));
    EXPECT_NEAR(gradient.normalizer.x, 1.0f / 200.0f, 1e-7f);
}

// Angles are measured on the rectangle scaled to a unit square, counter-clockwise from the right.
// The top-right corner is therefore at 45 degrees, or 45 / 360 = 0.125, although the panel is
// twice as wide as high; the bottom-left is at 225 / 360 = 0.625. In the radial case the corners
// lie beyond the end of the curve and take its last colour.
INSTANTIATE_TEST_SUITE_P(
    Cases, GradientLayouts,
    ::testing::Values(LayoutCase{"horizontal", Style::Horizontal, {0, 0, 1, 1}},
                      LayoutCase{"vertical", Style::Vertical, {0, 1, 1, 0}},
                      LayoutCase{"diagonal", Style::Diagonal, {0, 0.5f, 1, 0.5f}},
                      LayoutCase{"codiagonal", Style::Codiagonal, {0.5f, 0, 0.5f, 1}},
                      LayoutCase{"radial_clamped_at_the_corners", Style::Radial, {1, 1, 1, 1}},
                      LayoutCase{
                          "angular_round_the_pivot", Style::Angular, {0.625f, 0.375f, 0.125f, 0.875f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradientCurve, RadialIsZeroAtTheCentreOneAtTheSidesAndRootTwoAtTheCorners) {
    EXPECT_FLOAT_EQ(Gradient::CurvePosition(Style::Radial, 0.5f, 0.5f, {}), 0.0f);
    EXPECT_FLOAT_EQ(Gradient::CurvePosition(Style::Radial, 1.0f, 0.5f, {}), 1.0f);
    EXPECT_FLOAT_EQ(Gradient::CurvePosition(Style::Radial, 0.5f, 0.0f, {}), 1.0f);
    // The distance from the centre counts in half sides, so a corner is at sqrt(1 + 1), with no
    // clamping at this stage.
    EXPECT_NEAR(Gradient::CurvePosition(Style::Radial, 0.0f, 0.0f, {}), std::sqrt(2.0f), 1e-5f);
}

TEST(GradientCurve, AnUnknownStyleIsRefused) {
    try {
        Gradient::CurvePosition(static_cast<Style>(9), 0.0f, 0.0f, {});
        FAIL() << "no failure";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "Style = 9");
    }
}

TEST(GradientCurve, EmptyMeshGivesNeutralBounds) {
    Gradient gradient;
    // With no vertices there is no size to divide by; the normalizer must fall back to one instead
    // of becoming infinite.
    Engine::UI::UIMesh mesh;
    gradient.ModifyMesh(mesh);
    EXPECT_EQ(gradient.min, Engine::Vector2::Zero());
    EXPECT_EQ(gradient.normalizer, Engine::Vector2::One());
}

} // namespace
