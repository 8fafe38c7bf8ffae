/*
 * Checks the geometry that images build for filled and sliced display. Each test changes settings
 * on one image, rebuilds the mesh, and compares corner positions, texture coordinates, triangle
 * counts or the covered area. The image is centred on the origin, so a width of 200 runs from -100
 * to 100.
 */
#include "UiFixture.h"

#include <cmath>

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::UI::Image;
using Engine::UI::UIMesh;

// Adds up the triangles, each as half the absolute cross product of two edges. The winding does
// not matter, but overlapping triangles count twice, so an overlap shows up as too large an area.
float Area(const UIMesh& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector2 a = mesh.vertices[mesh.indices[i]].position.XY();
        const Vector2 b = mesh.vertices[mesh.indices[i + 1]].position.XY();
        const Vector2 c = mesh.vertices[mesh.indices[i + 2]].position.XY();
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

class ImageMeshTest : public UiFixture {
protected:
    Image& Make(Vector2 size) {
        Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
        return ImageAt("Image", canvas.transform(), {0, 0}, size);
    }
};

TEST_F(ImageMeshTest, LinearFillsCoverTheFilledPartFromTheOrigin) {
    Image& image = Make({200, 100});
    image.type = Image::Type::Filled;
    image.fillAmount = 0.25f;
    image.fillMethod = Image::FillMethod::Horizontal;
    UIMesh mesh = image.BuildMesh();
    ASSERT_EQ(mesh.vertices.size(), 4u);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -100.0f);
    // A quarter of 200 is 50, so the fill ends at -100 + 50. The texture is cut at the same
    // fraction instead of being squeezed.
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);

    image.fillOrigin = 1; // from the right
    mesh = image.BuildMesh();
    // From the right, the filled quarter lies between 50 and 100, and its texture begins at 0.75.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, 50.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].uv.x, 0.75f);

    image.fillMethod = Image::FillMethod::Vertical;
    image.fillOrigin = 0;
    image.fillAmount = 0.5f;
    mesh = image.BuildMesh();
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, 0.0f);
    // The lower half is 200 by 50.
    EXPECT_FLOAT_EQ(Area(mesh), 10000.0f);

    image.fillAmount = 0.0f;
    // An empty fill yields no geometry at all, not a quad without width.
    EXPECT_TRUE(image.BuildMesh().vertices.empty());
}

TEST_F(ImageMeshTest, RadialFillsSweepTheirShareOfASquare) {
    Image& image = Make({100, 100});
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Radial360;
    // On a square, multiples of an eighth of a turn from an edge's middle cover that share of the area.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.75f, 1.0f}) {
        for (const int origin : {0, 1, 2, 3}) {
            for (const bool clockwise : {true, false}) {
                image.fillAmount = amount;
                image.fillOrigin = origin;
                image.fillClockwise = clockwise;
                // Names the combination in a failure message, as the check below runs for all 48
                // of them.
                SCOPED_TRACE(testing::Message()
                             << amount << " from " << origin << (clockwise ? " cw" : " ccw"));
                // By symmetry neither the starting edge nor the direction changes the area: an
                // eighth is 1250 of 10000 everywhere.
                EXPECT_NEAR(Area(image.BuildMesh()), 10000.0f * amount, 0.5f);
            }
        }
    }
    // A quarter from the top, clockwise, is the upper right quadrant.
    image.fillAmount = 0.25f;
    image.fillOrigin = 2;
    image.fillClockwise = true;
    for (const auto& vertex : image.BuildMesh().vertices) {
        EXPECT_GE(vertex.position.x, -1e-3f);
        EXPECT_GE(vertex.position.y, -1e-3f);
    }
}

TEST_F(ImageMeshTest, SlicedImagesKeepTheirBordersAndShrinkThemWhenTooSmall) {
    Image& image = Make({100, 60});
    image.type = Image::Type::Sliced;
    image.border = {10, 10, 20, 20};
    image.spriteBorder = {0.25f, 0.25f, 0.25f, 0.25f};
    UIMesh mesh = image.BuildMesh();
    // Nine pieces of two triangles each.
    EXPECT_EQ(mesh.TriangleCount(), 18u);
    EXPECT_NEAR(Area(mesh), 6000.0f, 1e-2f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, -40.0f); // the lower-left corner piece is 10 × 10
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.y, -20.0f);
    // Texture cuts come from spriteBorder, independently of the border size on screen.
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);

    image.border = {40, 0, 60, 0}; // twice the width: both halve
    mesh = image.BuildMesh();
    EXPECT_NEAR(Area(mesh), 6000.0f, 1e-2f);
    // Two columns of full height remain, with two triangles each.
    EXPECT_EQ(mesh.TriangleCount(), 4u); // the middle column and the empty rows are left out
}

} // namespace
} // namespace UiTests
