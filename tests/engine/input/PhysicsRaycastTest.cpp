/*
 * Casts rays at box colliders placed in a fresh runtime and compares the result with values worked
 * out by hand. The tests cover which box is chosen, how the transform shapes it, and the cases
 * that must give no hit.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Physics.h"

#include <gtest/gtest.h>

namespace InputTests {
namespace {

using Engine::BoxCollider;
using Engine::Physics;
using Engine::Ray;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class PhysicsRaycastTest : public ::testing::Test {
protected:
    // The size is the full edge length before scaling, so the default is a unit cube reaching 0.5
    // to each side of the position.
    BoxCollider& Box(const char* name, Vector3 position, Vector3 size = Vector3::One()) {
        Engine::GameObject& object = Engine::GameObject::Create(name);
        object.transform().SetPosition(position);
        BoxCollider& box = object.AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }

    Engine::Runtime runtime;
};

TEST_F(PhysicsRaycastTest, TheNearestBoxWinsWithTheExactEntryPoint) {
    // Created before the nearer box, so returning the first collider found would fail. The boxes
    // start at z = 9 and z = 4, which are also the distances, since the ray starts at z = 0 with a
    // direction of length 1.
    BoxCollider& far = Box("Far", {0.0f, 0.0f, 10.0f}, {2.0f, 2.0f, 2.0f});
    BoxCollider& near = Box("Near", {0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f});
    const Ray ray({0.5f, 0.25f, 0.0f}, {0.0f, 0.0f, 1.0f});

    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), &near);
    EXPECT_NEAR(hit->distance, 4.0f, 1e-4f);
    ExpectNear(hit->point, {0.5f, 0.25f, 4.0f});
    ExpectNear(hit->normal, {0.0f, 0.0f, -1.0f});

    // Switching off the component is enough to let the ray through to the box behind; further
    // down, deactivating the whole object does the same.
    near.SetEnabled(false);
    hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider.Get(), &far);
    EXPECT_NEAR(hit->distance, 9.0f, 1e-4f);

    EXPECT_FALSE(Physics::Raycast(ray, 8.5f).has_value()); // beyond the distance limit
    far.gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray).has_value());
}

TEST_F(PhysicsRaycastTest, TheBoxFollowsItsTransformAndCentre) {
    // A flat board box turned by 45 degrees about y, scaled and offset by its centre.
    BoxCollider& board = Box("Board", {0.0f, 0.0f, 0.0f}, {2.0f, 0.2f, 2.0f});
    board.center = {0.0f, -0.1f, 0.0f}; // top face at local y = 0
    board.transform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    board.transform().SetLocalScale({3.0f, 1.0f, 3.0f});

    // Straight down onto the top face.
    auto hit = Physics::Raycast(Ray({2.0f, 5.0f, 0.0f}, Vector3::Down()));
    ASSERT_TRUE(hit.has_value());
    ExpectNear(hit->point, {2.0f, 0.0f, 0.0f});
    ExpectNear(hit->normal, Vector3::Up());
    EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
    // Turned, the box is a diamond reaching 3·√2 ≈ 4.24 along x and z; (2.9, 2.9) lies outside it.
    EXPECT_TRUE(Physics::Raycast(Ray({4.0f, 5.0f, 0.0f}, Vector3::Down())).has_value());
    // Both points depend on the turn: unturned, the box would reach 3 along each axis, so (4, 0)
    // would miss and (2.9, 2.9) would hit.
    EXPECT_FALSE(Physics::Raycast(Ray({2.9f, 5.0f, 2.9f}, Vector3::Down())).has_value());
}

TEST_F(PhysicsRaycastTest, RaysFromInsideOrPointingAwayDoNotHit) {
    Box("Box", {0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
    // The ray starts at the centre of the box, and leaving through a face does not count as a hit.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::Zero(), Vector3::Forward())).has_value());
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 0.0f, -5.0f}, Vector3::Back())).has_value());
    EXPECT_FALSE(Physics::Raycast(Ray({0.0f, 3.0f, -5.0f}, Vector3::Forward())).has_value()); // passes above
}

TEST_F(PhysicsRaycastTest, ABoxWithAZeroScaleCannotBeHit) {
    BoxCollider& box = Box("Flat", {0.0f, 0.0f, 5.0f});
    // Flattened to the plane y = 0, in which this ray runs. At full scale the ray would enter the
    // box at z = 4.5, so the zero scale alone causes the miss.
    box.transform().SetLocalScale({1.0f, 0.0f, 1.0f});
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3::Zero(), Vector3::Forward())).has_value());
}

} // namespace
} // namespace InputTests
