/*
 * Checks how anchors, pivot, anchored position and size delta resolve to a rectangle, in canvas
 * units and in screen pixels, and how they follow changes to the transform, the parent and the
 * screen. A table of cases runs through one parameterised test at two screen sizes, and separate
 * tests cover the conversions between the different ways to place a rectangle. Unless a test sets
 * another resolution, the screen is 540 × 960 and one canvas unit is half a pixel.
 */
#include "UiFixture.h"

#include <algorithm>
#include <cmath>

namespace UiTests {
namespace {

using Engine::Rect;
using Engine::Vector2;
using Engine::UI::Canvas;
using Engine::UI::RectTransform;

// One row of the table: the layout values as set, then the rectangle expected on each screen, with
// its origin at the lower left.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin;
    Vector2 anchorMax;
    Vector2 pivot;
    Vector2 anchoredPosition;
    // Added to the span between the anchors: with anchors at one point it is the size itself, and
    // with stretched ones a negative value is an inset.
    Vector2 sizeDelta;
    Rect canvasRectSmall; ///< On 540 × 960: scale 0.5, canvas 1080 × 1920.
    Rect canvasRectWide;  ///< On 1080 × 2400: scale 1.25, canvas 864 × 1920.
};

// Worked for "stretch" on the small screen: the width is 1080 − 40 = 1040, the pivot lies at 540 −
// 10 = 530, and the left edge is 530 − 0.5 × 1040 = 10. For "corner" the right edge is at 1080 −
// 10, so x is 1070 − 200 = 870.
const LayoutCase layoutCases[] = {
    // Stretched over the canvas with offsets (10, 20) and (-30, -40).
    {"stretch",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-10, -10},
     {-40, -60},
     {10, 20, 1040, 1860},
     {10, 20, 824, 1860}},
    // Pinned to the top-right corner.
    {"corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, {870, 1800, 200, 100}, {654, 1800, 200, 100}},
    // Centred anchors with the pivot at the lower-left corner.
    {"centre",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {5, -5},
     {100, 50},
     {545, 955, 100, 50},
     {437, 955, 100, 50}},
    // Stretched along the bottom edge.
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {-20, 150}, {10, 30, 1060, 150}, {10, 30, 844, 150}},
};

class RectTransformLayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(RectTransformLayoutTest, ResolvesInCanvasUnitsAndScreenPixelsAtBothScreenSizes) {
    const LayoutCase& c = GetParam();
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect = MakeRect(c.name, canvas.transform(), c.anchorMin, c.anchorMax, c.pivot,
                                   c.anchoredPosition, c.sizeDelta);

    ExpectRectNear(rect.CanvasRect(), c.canvasRectSmall);
    const Rect small = c.canvasRectSmall;
    ExpectRectNear(rect.ScreenRect(),
                   {small.x * 0.5f, small.y * 0.5f, small.width * 0.5f, small.height * 0.5f});

    // The same rectangle after the window changed size.
    Engine::Screen::SetResolution(1080, 2400);
    // The height decides the scale: 2400 / 1920 = 1.25. The canvas stays 1920 high and becomes
    // 1080 / 1.25 = 864 wide, so only the horizontal results differ between the two screens.
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.25f);
    ExpectRectNear(rect.CanvasRect(), c.canvasRectWide);
    const Rect wide = c.canvasRectWide;
    ExpectRectNear(rect.ScreenRect(),
                   {wide.x * 1.25f, wide.y * 1.25f, wide.width * 1.25f, wide.height * 1.25f});
    // The layout values themselves do not change with the screen.
    EXPECT_EQ(rect.anchoredPosition(), c.anchoredPosition);
    EXPECT_EQ(rect.sizeDelta(), c.sizeDelta);
}

INSTANTIATE_TEST_SUITE_P(Anchors, RectTransformLayoutTest, ::testing::ValuesIn(layoutCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names, so "bottom bar" becomes "bottom_bar".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, OffsetsAndAnchoredPositionDescribeTheSameRectangle) {
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& rect =
        MakeRect("Panel", canvas.transform(), {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0});
    // Each setter moves one corner and must leave the opposite one alone, even with a pivot off
    // the centre. The size delta is the difference of the offsets: (-30 − 10, -40 − 20) = (-40,
    // -60).
    rect.SetOffsetMin({10, 20});
    rect.SetOffsetMax({-30, -40});
    EXPECT_EQ(rect.offsetMin(), Vector2(10, 20));
    EXPECT_EQ(rect.offsetMax(), Vector2(-30, -40));
    EXPECT_EQ(rect.sizeDelta(), Vector2(-40, -60));
    ExpectRectNear(rect.CanvasRect(), {10, 20, 1040, 1860});
    // Moving the pivot keeps the anchored position, so the rectangle moves.
    rect.SetPivot({0.5f, 0.5f});
    EXPECT_EQ(rect.sizeDelta(), Vector2(-40, -60));
}

TEST_F(RectTransformTest, AMoveOfTheTransformMovesTheAnchoredPosition) {
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& label =
        MakeRect("Label", canvas.transform(), {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, {80, 40});
    ExpectRectNear(label.ScreenRect(), {30, 40, 40, 20});
    // Screen-space code places elements by their world position, which is in pixels.
    label.transform().SetPosition({270.0f, 480.0f, 0.0f});
    // Pixels divided by the scale of 0.5 give canvas units, and the anchors are at the canvas
    // origin, so the position is read back as (540, 960).
    EXPECT_EQ(label.anchoredPosition(), Vector2(540, 960));
    ExpectRectNear(label.ScreenRect(), {250, 470, 40, 20});
    // The other direction: setting the anchored position moves the transform.
    label.SetAnchoredPosition({0, 0});
    EXPECT_NEAR(label.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(RectTransformTest, ACopyPlacedThroughItsTransformBeforeItsFirstLayoutKeepsThatPlace) {
    Canvas& canvas = Canvas::Create("Canvas");
    Engine::GameObject& label = RectTransform::CreateObject("FlyingLabel", &canvas.transform());
    // The place is set before any layout has run, and the first pass in the frame below must keep
    // it instead of putting the label back at its anchors.
    label.transform().SetPosition({100.0f, 200.0f, 0.0f});
    RectTransform& rect = *label.GetComponent<RectTransform>();
    rect.SetSizeDelta({40, 20});
    Frame();
    ExpectRectNear(rect.ScreenRect(), {90, 195, 20, 10});
    // The position in canvas units is (200, 400), measured from anchors at the canvas centre (540,
    // 960).
    EXPECT_EQ(rect.anchoredPosition(), Vector2(200 - 540, 400 - 960));
}

TEST_F(RectTransformTest, NestedRectanglesFollowTheirParentAndItsScale) {
    Canvas& canvas = Canvas::Create("Canvas");
    RectTransform& panel =
        MakeRect("Panel", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {100, 200}, {400, 300});
    RectTransform& child = MakeRect("Child", panel.transform(), {1, 1}, {1, 1}, {1, 1}, {0, 0}, {50, 50});
    ExpectRectNear(child.CanvasRect(), {450, 450, 50, 50});
    panel.transform().SetLocalScale({2.0f, 2.0f, 1.0f}); // scaled about the panel's pivot
    // The panel now spans x 100 to 900 and y 200 to 800. The child stays in its upper-right corner
    // with its size doubled to 100.
    ExpectRectNear(child.CanvasRect(), {800, 700, 100, 100});
    // In pixels the child covers x 400 to 450 and y 350 to 400, so 425 is its middle and 399 lies
    // just outside the left edge.
    EXPECT_TRUE(child.ContainsScreenPoint(Vector2{425, 375}));
    EXPECT_FALSE(child.ContainsScreenPoint(Vector2{399, 375}));
}

TEST_F(RectTransformTest, TheCanvasScaleBlendsWidthAndHeightMatching) {
    Canvas& canvas = Canvas::Create("Canvas");
    Engine::Screen::SetResolution(1080, 960); // width ratio 1, height ratio 0.5
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 0.5f);
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);
    canvas.matchWidthOrHeight = 0.5f;
    // The blend is geometric: 1 and 0.5 give √0.5 ≈ 0.707, where a plain average would give 0.75.
    EXPECT_NEAR(canvas.scaleFactor(), std::sqrt(0.5f), 1e-5f);
}

} // namespace
} // namespace UiTests
