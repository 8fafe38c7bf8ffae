/*
 * Checks that the framing finds a camera position from which a set of points just fills a given
 * part of the screen. Each case supplies a direction of view, an area and the points; the test
 * places a real camera at the computed position and projects the points back through it. The
 * framing's own arithmetic is thus judged by the camera's projection and not repeated here. A
 * separate test covers an empty set of points.
 */
#include "camera/CameraFraming.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace CameraTests {
namespace {

using Game::Camera::CameraFraming;

struct FramingCase {
    const char* name;
    Engine::Vector3 lookFrom; ///< the turn: looking from here to the origin
    Engine::Rect area;
    std::vector<Engine::Vector3> points;
};

// GoogleTest finds this by argument type and prints the case name in a failure; without it the
// parameter would be shown as raw bytes.
void PrintTo(const FramingCase& test, std::ostream* out) {
    *out << test.name;
}

class CameraFramingTest : public ::testing::TestWithParam<FramingCase> {
protected:
    // A fixed portrait screen, set before a test creates its camera, so that the aspect does not
    // depend on the machine.
    CameraFramingTest() { Engine::Screen::SetResolution(540, 960); }

    Engine::Runtime runtime;
};

// The camera placed by the framing sees every point inside the area, and is as close as it can be: some
// point lies on a left or right edge and some on the opposite one (or on both the bottom and the top).
TEST_P(CameraFramingTest, EveryPointFallsInsideTheAreaAndTheOutermostOnItsEdges) {
    const FramingCase& test = GetParam();
    auto& camera = Engine::GameObject::Create("Camera").AddComponent<Engine::Camera>();
    CameraFraming::Lens lens;
    // Negated, because the turn looks from the point towards the origin: {0, 0, -10} gives a view
    // along +z. Only the direction matters here, as the distance is what the framing has to find.
    lens.rotation = Engine::Quaternion::LookRotation(-test.lookFrom);
    // Field of view and aspect are taken from the same camera that projects the points below; with
    // other values the two would disagree about the edges.
    lens.fieldOfView = camera.fieldOfView;
    lens.aspect = camera.aspect();
    lens.area = test.area;

    camera.transform().SetPositionAndRotation(CameraFraming::Position(test.points, lens), lens.rotation);

    constexpr float slack = 1e-3f;
    // The extremes start at the opposite ends of the viewport, so the first point inside it
    // replaces all four.
    float left = 1.0f;
    float right = 0.0f;
    float bottom = 1.0f;
    float top = 0.0f;
    for (const Engine::Vector3& point : test.points) {
        const Engine::Vector3 seen = camera.WorldToViewportPoint(point);
        // A point behind the camera can also get viewport coordinates within the area, so the
        // depth has to be checked apart from them.
        EXPECT_GT(seen.z, 0.0f);
        EXPECT_GE(seen.x, test.area.xMin() - slack);
        EXPECT_LE(seen.x, test.area.xMax() + slack);
        EXPECT_GE(seen.y, test.area.yMin() - slack);
        EXPECT_LE(seen.y, test.area.yMax() + slack);
        left = std::min(left, seen.x);
        right = std::max(right, seen.x);
        bottom = std::min(bottom, seen.y);
        top = std::max(top, seen.y);
    }
    // Both opposite edges must be reached. A single touched edge proves nothing, since the camera
    // could move sideways and then closer.
    const bool acrossTight = left < test.area.xMin() + slack && right > test.area.xMax() - slack;
    const bool verticalTight = bottom < test.area.yMin() + slack && top > test.area.yMax() - slack;
    EXPECT_TRUE(acrossTight || verticalTight) << "the camera could come closer";
}

// The column is 12 high and only half a unit wide, so height limits it; the ring is 22 across on a
// portrait screen, so width does. The last case is off the origin and seen at a slant, which a
// solution relying on symmetry would not pass.
INSTANTIATE_TEST_SUITE_P(
    Framings, CameraFramingTest,
    ::testing::Values(
        FramingCase{"WideRingFromAbove",
                    {0, 18, -12},
                    {0.04f, 0.17f, 0.92f, 0.62f},
                    {{-11, 0, 0}, {11, 0, 0}, {0, 0, -11}, {0, 0, 11}, {0, 2.6f, 11}, {-11, 2.6f, 0}}},
        FramingCase{"TallColumnStraightAhead",
                    {0, 0, -10},
                    {0.0f, 0.0f, 1.0f, 1.0f},
                    {{0, -6, 0}, {0, 6, 0}, {0.5f, 0, 3}}},
        FramingCase{"OffCentreFightAskew",
                    {5, 14, -9},
                    {0.1f, 0.2f, 0.8f, 0.6f},
                    {{3, 0, 4}, {7, 0, 5}, {5, 2.6f, 9}, {4, 0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFramingEdgeTest, NoPointsLeaveTheCameraAtTheOrigin) {
    // There are no extremes to work from, so the result is a fixed position and not one made of
    // infinities.
    EXPECT_EQ(CameraFraming::Position({}, CameraFraming::Lens{}), Engine::Vector3::Zero());
}

} // namespace
} // namespace CameraTests
