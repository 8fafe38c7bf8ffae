/*
 * Checks how a camera maps between world points, screen pixels and rays, in perspective and in
 * orthographic view, and which camera counts as the main one. The expected pixels follow from the
 * screen size, which is static state shared by the tests, so the fixture sets it around each of
 * them. Cameras are components of objects made while the fixture's runtime exists. Points are
 * compared within a tolerance to allow for float rounding.
 */
#include "engine/core/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <gtest/gtest.h>

namespace CameraTests {
namespace {

using Engine::Camera;
using Engine::Screen;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight); }
    // The screen size outlives the fixture, so it is put back here for whatever test runs next in
    // the same process.
    void TearDown() override { Screen::SetResolution(Screen::DefaultWidth, Screen::DefaultHeight); }

    /// A camera above the origin looking down at 60 degrees, like the board view.
    Camera& MakeCamera(bool orthographic) {
        // Each call makes another object, so a test can hold several of these cameras at once.
        Engine::GameObject& object = Engine::GameObject::Create("Camera");
        object.transform().SetPosition({1.0f, 10.0f, -6.0f});
        object.transform().SetEulerAngles({60.0f, 15.0f, 0.0f});
        Camera& camera = object.AddComponent<Camera>();
        camera.orthographic = orthographic;
        camera.fieldOfView = 50.0f;
        camera.orthographicSize = 7.0f;
        return camera;
    }

    Engine::Runtime runtime;
};

TEST_F(CameraTest, ScreenSizeGivesTheAspectAndTheSafeAreaIsTheWholeScreen) {
    Camera& camera = MakeCamera(false);
    EXPECT_FLOAT_EQ(camera.aspect(), 540.0f / 960.0f);
    Screen::SetResolution(1920, 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
    EXPECT_EQ(Screen::safeArea(), Engine::Rect(0.0f, 0.0f, 1920.0f, 1080.0f));
    // Sizes below one pixel must be raised to one, which also keeps a zero height out of the
    // aspect's division.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);
}

TEST_F(CameraTest, PerspectiveProjectionMatchesTheFieldOfView) {
    Engine::GameObject& object = Engine::GameObject::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 90.0f; // at distance d the view is 2d high
    Screen::SetResolution(200, 100);
    // Half of 90 degrees has the tangent 1, so at depth 5 the view reaches 5 up and down and, at
    // an aspect of 200 / 100, 10 to each side. The centre is pixel (100, 50), and z carries the
    // depth.
    ExpectNear(camera.WorldToScreenPoint({0.0f, 0.0f, 5.0f}), {100.0f, 50.0f, 5.0f}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({0.0f, 5.0f, 5.0f}), {100.0f, 100.0f, 5.0f}, 1e-3f);
    // The lower left corner of the view: pixel (0, 0) is at the bottom and y grows upwards.
    ExpectNear(camera.WorldToScreenPoint({-10.0f, -5.0f, 5.0f}), {0.0f, 0.0f, 5.0f}, 1e-3f);
}

TEST_F(CameraTest, OrthographicProjectionMatchesTheSize) {
    Engine::GameObject& object = Engine::GameObject::Create("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographic = true;
    // The size is half the height of the view: 4 upwards and, at an aspect of 2, 8 sideways. So
    // (8, 4) is the top right corner, pixel (200, 100).
    camera.orthographicSize = 4.0f;
    Screen::SetResolution(200, 100);
    // Depth does not change the place on screen.
    ExpectNear(camera.WorldToScreenPoint({8.0f, 4.0f, 3.0f}), {200.0f, 100.0f, 3.0f}, 1e-3f);
    ExpectNear(camera.WorldToScreenPoint({8.0f, 4.0f, 30.0f}), {200.0f, 100.0f, 30.0f}, 1e-3f);
}

TEST_F(CameraTest, WorldToScreenAndBackReturnsThePointForBothProjections) {
    const Vector3 points[] = {
        {0.0f, 0.0f, 0.0f}, {3.0f, 0.5f, 2.0f}, {-4.0f, 1.0f, -1.0f}, {2.5f, -1.0f, 6.0f}};
    for (const bool orthographic : {false, true}) {
        Camera& camera = MakeCamera(orthographic);
        for (const Vector3& world : points) {
            SCOPED_TRACE(testing::Message() << (orthographic ? "orthographic " : "perspective ") << world.x
                                            << "," << world.y << "," << world.z);
            const Vector3 screen = camera.WorldToScreenPoint(world);
            // The way back needs this depth as well as the pixel, and a positive one means the
            // point is in front of the camera.
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera.ScreenToWorldPoint(screen), world, 1e-3f);
            // The ray through the screen point passes through the world point.
            const Engine::Ray ray = camera.ScreenPointToRay(screen);
            // The dot product is the distance along the ray only if the direction has length 1, so
            // this checks that too.
            const float along = Vector3::Dot(world - ray.origin, ray.direction);
            ExpectNear(ray.GetPoint(along), world, 1e-3f);
            EXPECT_GT(along, 0.0f);
        }
        Engine::DestroyImmediate(camera.gameObject());
    }
}

TEST_F(CameraTest, RaysStartOnTheNearPlane) {
    Camera& perspective = MakeCamera(false);
    // The middle of the default 540 x 960 screen, where the ray must run straight along the
    // camera's forward axis.
    const Engine::Ray ray = perspective.ScreenPointToRay(Engine::Vector2{270.0f, 480.0f});
    ExpectNear(ray.origin, perspective.transform().position() + perspective.transform().forward() * 0.3f,
               1e-4f);
    ExpectNear(ray.direction, perspective.transform().forward(), 1e-4f);

    Camera& orthographic = MakeCamera(true);
    const Engine::Ray corner = orthographic.ScreenPointToRay(Engine::Vector2{0.0f, 0.0f});
    ExpectNear(corner.direction, orthographic.transform().forward(), 1e-4f);
    // Undoing the rotation gives the offset in the camera's own axes. There the corner is 7 * 540
    // / 960 = 3.9375 to the left, 7 down and 0.3 ahead.
    const Vector3 local =
        orthographic.transform().rotation().Inverse() * (corner.origin - orthographic.transform().position());
    ExpectNear(local, {-7.0f * 540.0f / 960.0f, -7.0f, 0.3f}, 1e-4f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = MakeCamera(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& disabled = MakeCamera(false);
    disabled.tag = Camera::MainCameraTag;
    // The tag alone is not enough: this camera is disabled, and the next one is enabled but sits
    // on an inactive object.
    disabled.SetEnabled(false);
    Camera& inactive = MakeCamera(false);
    inactive.tag = Camera::MainCameraTag;
    inactive.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& main = MakeCamera(true);
    main.tag = Camera::MainCameraTag;
    EXPECT_EQ(Camera::main(), &main);
    // The disabled camera and the one on the inactive object are left out. Of the other two, the
    // untagged one was made first and must come first.
    EXPECT_EQ(Camera::allCameras().size(), 2u);
    EXPECT_EQ(Camera::allCameras().front(), &untagged);
}

} // namespace
} // namespace CameraTests
