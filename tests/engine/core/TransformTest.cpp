/*
 * Tests the transform hierarchy: conversion between local and world values, reparenting,
 * observers, LookAt, Euler angles, and searches by path and by component. The parameterised tests
 * place a parent and a second object from one table of cases and compare floats within a
 * tolerance. Objects come from the fixture's Create and outlive the test body, while observers are
 * locals of the test that sets them.
 */
#include "CoreTestSupport.h"
#include "engine/core/Scene.h"
#include "support/LogCapture.h"

namespace CoreTests {
namespace {

using Engine::GameObject;
using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Same rotation: the turned axes agree (quaternions q and -q are the same rotation).
void ExpectSameRotation(Quaternion actual, Quaternion expected) {
    // Two turned axes settle a rotation, as the third follows from them.
    ExpectNear(actual * Vector3::Forward(), expected * Vector3::Forward(), 1e-3f);
    ExpectNear(actual * Vector3::Up(), expected * Vector3::Up(), 1e-3f);
}

struct Placement {
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
};

struct HierarchyCase {
    const char* name;
    Placement parent;
    Placement child;
};

class TransformHierarchy : public RuntimeTest, public ::testing::WithParamInterface<HierarchyCase> {
protected:
    // Sets local values, which for an object without a parent are also its world values.
    void Place(Transform& t, const Placement& p) {
        t.SetLocalPosition(p.position);
        t.SetLocalEulerAngles(p.euler);
        t.SetLocalScale(p.scale);
    }
};

TEST_P(TransformHierarchy, WorldAndLocalValuesRoundTrip) {
    const HierarchyCase& c = GetParam();
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent.transform());
    Place(parent.transform(), c.parent);
    Place(child.transform(), c.child);
    Transform& t = child.transform();

    const Vector3 world = t.position();
    // In the Scaled case a parent at (1, 1, 1) with scale 2 takes the child's (1, 0, 1) to (3, 1,
    // 3).
    ExpectNear(world, parent.transform().TransformPoint(c.child.position));
    ExpectNear(parent.transform().InverseTransformPoint(world), c.child.position);
    const Vector3 point{0.5f, -2.0f, 3.0f};
    ExpectNear(t.InverseTransformPoint(t.TransformPoint(point)), point);
    ExpectNear(t.InverseTransformDirection(t.TransformDirection(point)), point);

    // The setters take world values, which have to be turned into local ones under the parent;
    // reading them back checks that conversion.
    t.SetPosition(world + Vector3{1, 2, 3});
    ExpectNear(t.position(), world + Vector3{1, 2, 3});
    const Quaternion turned = Quaternion::Euler(10, 20, 30);
    t.SetRotation(turned);
    ExpectSameRotation(t.rotation(), turned);
    ExpectNear(t.forward(), turned * Vector3::Forward());
}

TEST_P(TransformHierarchy, ReparentingKeepsWorldValuesOrLocalOnes) {
    const HierarchyCase& c = GetParam();
    GameObject& parent = Create("parent");
    Place(parent.transform(), c.parent);
    GameObject& object = Create("object");
    Place(object.transform(), c.child);
    Transform& t = object.transform();
    const Vector3 worldPosition = t.position();
    const Quaternion worldRotation = t.rotation();
    const Vector3 worldScale = t.lossyScale();

    // By default SetParent rewrites the local values so that the world values stay.
    t.SetParent(&parent.transform());
    ExpectNear(t.position(), worldPosition);
    ExpectSameRotation(t.rotation(), worldRotation);
    ExpectNear(t.lossyScale(), worldScale);

    t.SetParent(nullptr);
    ExpectNear(t.localPosition(), worldPosition);
    ExpectSameRotation(t.localRotation(), worldRotation);

    const Vector3 local = t.localPosition();
    // With false the local values stay, and the object moves in the world to where the new parent
    // puts them.
    t.SetParent(&parent.transform(), false);
    ExpectNear(t.localPosition(), local);
    ExpectNear(t.position(), parent.transform().TransformPoint(local));
}

// The scales are uniform in every case. Under a parent with uneven scale, a turned child would be
// skewed, which position, rotation and scale cannot express, so the world values could not all be
// kept.
INSTANTIATE_TEST_SUITE_P(
    Cases, TransformHierarchy,
    ::testing::Values(
        HierarchyCase{"Identity", {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}}, {{1, 2, 3}, {0, 0, 0}, {1, 1, 1}}},
        HierarchyCase{"Moved", {{5, -1, 2}, {0, 0, 0}, {1, 1, 1}}, {{1, 2, 3}, {0, 45, 0}, {1, 1, 1}}},
        HierarchyCase{"Turned", {{0, 0, 0}, {0, 90, 0}, {1, 1, 1}}, {{1, 0, 0}, {30, 0, 0}, {1, 1, 1}}},
        HierarchyCase{"Scaled", {{1, 1, 1}, {0, 0, 0}, {2, 2, 2}}, {{1, 0, 1}, {0, 0, 15}, {1, 1, 1}}},
        HierarchyCase{"Everything",
                      {{-3, 4, 7}, {20, -35, 10}, {0.5f, 0.5f, 0.5f}},
                      {{2, -1, 0.5f}, {-15, 60, 5}, {3, 3, 3}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, SetParentRefusesCycles) {
    TestSupport::LogCapture log;
    GameObject& a = Create("a");
    GameObject& b = Create("b", &a.transform());
    // b is already below a, so this call and the next would each close a loop. Each is refused
    // with one error and the old links stay.
    a.transform().SetParent(&b.transform());
    a.transform().SetParent(&a.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
    EXPECT_EQ(b.transform().parent(), &a.transform());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

/// Counts the changes it hears.
class CountingObserver final : public Engine::ITransformObserver {
public:
    int heard = 0;
    void OnTransformChanged(Engine::TransformChange) override { ++heard; }
};

TEST_F(RuntimeTest, ASecondObserverIsReportedAndOnlyTheNewOneHears) {
    TestSupport::LogCapture log;
    GameObject& object = Create("watched");
    CountingObserver first;
    CountingObserver second;
    object.transform().SetObserver(&first);
    object.transform().SetObserver(&first); // the same one again: nothing to report
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    object.transform().SetObserver(&second);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Transform.SetObserver: 'watched' already has an observer, which no longer "
                             "hears its changes"));
    object.transform().SetPosition({1, 0, 0});
    EXPECT_EQ(first.heard, 0);
    EXPECT_EQ(second.heard, 1);
    // The object outlives both observers, which end with this function, so the pointer is cleared
    // first.
    object.transform().SetObserver(nullptr);
}

TEST_F(RuntimeTest, LookAtTurnsForwardToTheTarget) {
    // Seen from (1, 1, 1), none of the targets lies straight above or below, where the up
    // direction would have no clear answer. The first gives the direction (-1, -1, 4) before
    // normalising.
    const Vector3 targets[] = {{0, 0, 5}, {3, 0, 0}, {-2, 0, -2}, {1, 4, 2}, {0, -3, 1}, {0, 0, -1}};
    GameObject& parent = Create("parent");
    // A turned parent makes local and world directions differ, so LookAt must allow for it when it
    // sets the rotation.
    parent.transform().SetLocalEulerAngles({0, 70, 0});
    GameObject& viewer = Create("viewer", &parent.transform());
    viewer.transform().SetPosition({1, 1, 1});
    for (const Vector3& target : targets) {
        SCOPED_TRACE(::testing::Message() << target.x << "," << target.y << "," << target.z);
        viewer.transform().LookAt(target);
        const Vector3 expected = (target - viewer.transform().position()).Normalized();
        ExpectNear(viewer.transform().forward(), expected);
        EXPECT_GE(Vector3::Dot(viewer.transform().up(), Vector3::Up()), -1e-4f); // never upside down
    }
}

TEST(QuaternionEuler, RoundTripsThroughEulerAngles) {
    const Vector3 angles[] = {{0, 0, 0},    {30, 0, 0},   {0, 45, 0},    {0, 0, 60},    {10, 20, 30},
                              {80, 170, 5}, {350, 10, 0}, {45, 270, 90}, {0, 359, 359}, {89, 0, 0}};
    for (const Vector3& e : angles) {
        SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.EulerAngles();
        // Different angle triples can describe the same rotation, so the rotations are compared
        // first and the angles only below.
        ExpectSameRotation(Quaternion::Euler(back), q);
        for (float component : {back.x, back.y, back.z}) {
            EXPECT_GE(component, 0.0f);
            EXPECT_LT(component, 360.0f);
        }
        // Near x = 90 the y and z turns act about almost the same axis, so the triple cannot be
        // read back reliably. {89, 0, 0} is left out here, and so is {350, 10, 0}.
        if (e.x < 89.0f) {
            ExpectNear(back, e, 0.01f);
        }
    }
}

TEST_F(RuntimeTest, FindAndSiblingOrder) {
    GameObject& ui = Create("UI");
    GameObject& panel = Create("Panel", &ui.transform());
    GameObject& first = Create("Button", &panel.transform());
    GameObject& second = Create("Label", &panel.transform());
    GameObject& third = Create("Button", &panel.transform());
    Create("Icon", &second.transform());
    Engine::Scene& scene = runtime.sceneManager().activeScene();

    EXPECT_EQ(ui.transform().Find("Panel/Label/Icon")->parent(), &second.transform());
    // Two children are named Button; the first in sibling order is found.
    EXPECT_EQ(ui.transform().Find("Panel/Button"), &first.transform());
    EXPECT_EQ(ui.transform().Find(""), &ui.transform());
    EXPECT_EQ(ui.transform().Find("Panel/Missing"), nullptr);
    EXPECT_EQ(scene.Find("UI/Panel/Label"), &second);
    // Scene paths start at a root, and Panel is not one; FindByName also reaches objects further
    // down.
    EXPECT_EQ(scene.Find("Panel"), nullptr);
    EXPECT_EQ(scene.FindByName("Icon")->transform().parent(), &second.transform());

    // The order becomes third, first, second, so the same path now reaches the other Button.
    third.transform().SetAsFirstSibling();
    EXPECT_EQ(ui.transform().Find("Panel/Button"), &third.transform());
    EXPECT_EQ(first.transform().GetSiblingIndex(), 1u);
    // An index past the end means last place: the order is now third, second, first.
    first.transform().SetSiblingIndex(99);
    EXPECT_EQ(panel.transform().GetChild(2), &first.transform());
    EXPECT_EQ(panel.transform().GetChild(3), nullptr);
}

TEST_F(RuntimeTest, ComponentSearchesFollowTheHierarchyAndActivity) {
    GameObject& root = Create("root");
    GameObject& child = Create("child", &root.transform());
    GameObject& hidden = Create("hidden", &root.transform());
    Probe& childProbe = child.AddComponent<Probe>(journal, "c");
    Probe& hiddenProbe = hidden.AddComponent<Probe>(journal, "h");
    hidden.SetActive(false);

    EXPECT_EQ(root.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &childProbe);
    // Inactive objects are skipped unless true is passed, so hidden's probe turns up only in the
    // second call.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(), (std::vector<Probe*>{&childProbe}));
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{&childProbe, &hiddenProbe}));
    EXPECT_EQ(childProbe.GetComponent<Transform>(), &child.transform());
    EXPECT_EQ(child.GetComponentInParent<Transform>(), &child.transform());
    // The upward search begins at the object itself. hidden is inactive and root has no Probe, so
    // nothing is found until true is passed.
    EXPECT_EQ(hidden.GetComponentInParent<Probe>(), nullptr);
    EXPECT_EQ(hidden.GetComponentInParent<Probe>(true), &hiddenProbe);
    EXPECT_EQ(runtime.sceneManager().activeScene().FindObjectsOfType<Probe>(true).size(), 2u);
    EXPECT_EQ(runtime.sceneManager().FindObjectOfType<Probe>(), &childProbe);
}

} // namespace
} // namespace CoreTests
