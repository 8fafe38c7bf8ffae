/*
 * Checks component lookups, the version number that tells when the hierarchy has changed shape,
 * and the notices a Transform sends its observer. Lookup results are held against dynamic_cast,
 * over classes whose base parts lie at different addresses. The version tests read the number,
 * make one change and compare, both for changes that must move it on and for changes that must
 * not. The observer test counts notices, so that setting a value again without changing it shows
 * up as a wrong count.
 */
#include "CoreTestSupport.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyVersion.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <vector>

namespace CoreTests {
namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::HierarchyVersion;

// A small family of components: a base, two classes below it, a final one, an interface that sits at another
// address than the Component inside the object, and a class holding the interface twice (so a cast to it
// finds nothing).
class IHealth {
public:
    // The virtual functions make the interface polymorphic. It does not derive from Component, so
    // getting from a Component to it takes a cast across the object.
    virtual ~IHealth() = default;
    virtual int Health() const = 0;
};
class Base : public Component {};
class Walker : public Base {};
class Flyer final : public Base {};
// Stands first among the bases of Knight, so its virtual table pointer and its array push the
// Component part away from the start of the object. A lookup that reused the object's address
// unadjusted would return a wrong pointer.
class Padding {
public:
    virtual ~Padding() = default;
    long long bytes[3] = {};
};
// Reached as Walker, Base, Component or IHealth, each of which may need its own pointer
// adjustment. The 7 tells it from a Squire, which answers 3.
class Knight final : public Padding, public Walker, public IHealth {
public:
    int Health() const override { return 7; }
};
class Squire : public Component, public IHealth {
public:
    int Health() const override { return 3; }
};
class ExtraHealth : public IHealth {};
// Holds one IHealth through Squire and another through ExtraHealth, so dynamic_cast from Component
// to IHealth is ambiguous and gives null. The cast to Squire still works, and the single override
// serves both parts.
class Doubled final : public Squire, public ExtraHealth {
public:
    int Health() const override { return 9; }
};

/// GetComponent and GetComponents agree with dynamic_cast over every component of the object.
template <class T>
void ExpectSameAsDynamicCast(const GameObject& object) {
    std::vector<T*> expected;
    // Every component is tried in the order the object lists them, so the expected list fixes the
    // order as well as the members.
    for (Component* component : object.GetComponents<Component>()) {
        if (T* cast = dynamic_cast<T*>(component)) {
            expected.push_back(cast);
        }
    }
    // Comparing pointers also checks the address adjustment: the right component with a wrongly
    // shifted interface pointer would fail here.
    EXPECT_EQ(object.GetComponents<T>(), expected) << typeid(T).name();
    // The single lookup must give the first match, or null when there is none.
    EXPECT_EQ(object.GetComponent<T>(), expected.empty() ? nullptr : expected.front()) << typeid(T).name();
}

void ExpectEveryLookup(const GameObject& object) {
    ExpectSameAsDynamicCast<Component>(object);
    ExpectSameAsDynamicCast<Engine::Transform>(object);
    ExpectSameAsDynamicCast<Base>(object);
    ExpectSameAsDynamicCast<Walker>(object);
    ExpectSameAsDynamicCast<Flyer>(object);
    ExpectSameAsDynamicCast<Knight>(object);
    ExpectSameAsDynamicCast<IHealth>(object);
    // A const-qualified type must find the same components as the plain one.
    ExpectSameAsDynamicCast<const IHealth>(object);
    ExpectSameAsDynamicCast<Squire>(object);
    ExpectSameAsDynamicCast<Doubled>(object);
    ExpectSameAsDynamicCast<Engine::Camera>(object);
}

TEST_F(RuntimeTest, LookupsFindWhatDynamicCastFindsForEveryKindOfClass) {
    // The same classes on several objects and in several orders: later objects are answered from what the
    // first ones taught the lookups.
    for (int round = 0; round < 3; ++round) {
        GameObject& first = GameObject::Create("First");
        first.AddComponent<Walker>();
        first.AddComponent<Knight>();
        first.AddComponent<Flyer>();
        // On this object Base must give the Walker, the Knight and the Flyer, while IHealth gives
        // the Knight alone, because the cast on Doubled is ambiguous. On the second object IHealth
        // gives the Squire and then the Knight.
        first.AddComponent<Doubled>();
        GameObject& second = GameObject::Create("Second");
        second.AddComponent<Squire>();
        second.AddComponent<Knight>();
        second.AddComponent<Engine::Camera>();
        // Has none of the test's own components, so lookups for those must come back empty even
        // after other objects have had matches.
        GameObject& empty = GameObject::Create("Empty");
        for (const GameObject* object : {&first, &second, &empty}) {
            ExpectEveryLookup(*object);
        }
    }
}

TEST_F(RuntimeTest, AnInterfaceFoundThroughALookupIsTheObjectsOwn) {
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Squire>();
    Knight& knight = object.AddComponent<Knight>();
    const GameObject& constant = object;
    // The interface inside a Knight lies behind its Padding and Walker parts.
    ASSERT_NE(static_cast<void*>(static_cast<IHealth*>(&knight)),
              static_cast<void*>(static_cast<Component*>(&knight)));
    const std::vector<IHealth*> healths = object.GetComponents<IHealth>();
    ASSERT_EQ(healths.size(), 2u);
    EXPECT_EQ(healths[0]->Health(), 3);
    EXPECT_EQ(healths[1]->Health(), 7);
    // Both sides are IHealth pointers, so they are equal only if the lookup shifted the address as
    // static_cast does.
    EXPECT_EQ(healths[1], static_cast<IHealth*>(&knight));
    EXPECT_EQ(constant.GetComponent<const Knight>(), &knight);
}

TEST_F(RuntimeTest, AComponentDestroyedIsNoLongerFound) {
    GameObject& object = GameObject::Create("Object");
    Knight& knight = object.AddComponent<Knight>();
    Engine::DestroyImmediate(knight);
    EXPECT_EQ(object.GetComponent<Knight>(), nullptr);
    // The interface lookup must forget the component too, not just the lookup by its exact class.
    EXPECT_EQ(object.GetComponent<IHealth>(), nullptr);
    EXPECT_EQ(object.GetComponent<Engine::Transform>(), &object.transform());
}

TEST_F(RuntimeTest, ParentLookupsSkipInactiveObjectsUnlessAsked) {
    GameObject& root = GameObject::Create("Root");
    root.AddComponent<Flyer>();
    GameObject& middle = GameObject::Create("Middle", &root.transform());
    Walker& walker = middle.AddComponent<Walker>();
    GameObject& leaf = GameObject::Create("Leaf", &middle.transform());
    // The search goes upwards and stops at the nearest match, so the Walker in the middle wins
    // over the Flyer on the root.
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), &walker);

    middle.SetActive(false); // the leaf and the middle are inactive in the hierarchy, the root is not
    // With the middle skipped, the search goes on to the root instead of giving up.
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), root.GetComponent<Flyer>());
    EXPECT_EQ(leaf.GetComponentInParent<Base>(true), &walker);
    root.SetActive(false);
    EXPECT_EQ(leaf.GetComponentInParent<Base>(), nullptr);
}

/// A change of the scenes' shape, which every lookup kept for one shape must notice.
struct ShapeChange {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    // Gets the object whose first child carries a Walker, and a second object without a parent.
    std::function<void(GameObject& object, GameObject& other)> apply;
};

class HierarchyVersionTest : public RuntimeTest, public ::testing::WithParamInterface<ShapeChange> {};

TEST_P(HierarchyVersionTest, MovesOnWithEveryChangeOfShape) {
    GameObject& object = GameObject::Create("Object");
    GameObject& child = GameObject::Create("Child", &object.transform());
    child.AddComponent<Walker>();
    GameObject& other = GameObject::Create("Other");
    // Read after the objects are built, so that only the change under test can move the number on.
    const auto before = HierarchyVersion::Current();
    GetParam().apply(object, other);
    EXPECT_NE(HierarchyVersion::Current(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HierarchyVersionTest,
    ::testing::Values(
        ShapeChange{"ObjectMade", [](GameObject&, GameObject&) { GameObject::Create("New"); }},
        ShapeChange{"ChildMade",
                    [](GameObject& o, GameObject&) { GameObject::Create("New", &o.transform()); }},
        ShapeChange{"ComponentAdded", [](GameObject& o, GameObject&) { o.AddComponent<Flyer>(); }},
        ShapeChange{"ComponentDestroyed",
                    [](GameObject& o, GameObject&) {
                        // The first child is the one the test body made with a Walker. Changing
                        // that body can break this entry and the one that disables the Walker.
                        Engine::DestroyImmediate(
                            o.transform().GetChild(0)->gameObject().GetComponent<Walker>());
                    }},
        ShapeChange{"ObjectDestroyed",
                    [](GameObject&, GameObject& other) { Engine::DestroyImmediate(other); }},
        ShapeChange{"Deactivated", [](GameObject& o, GameObject&) { o.SetActive(false); }},
        ShapeChange{"Disabled",
                    [](GameObject& o, GameObject&) {
                        o.transform().GetChild(0)->gameObject().GetComponent<Walker>()->SetEnabled(false);
                    }},
        ShapeChange{"Reparented",
                    [](GameObject& o, GameObject& other) { other.transform().SetParent(&o.transform()); }},
        ShapeChange{"Reordered",
                    [](GameObject&, GameObject& other) { other.transform().SetAsFirstSibling(); }},
        ShapeChange{"KeptAcrossLoads", [](GameObject&, GameObject& other) { other.DontDestroyOnLoad(); }}),
    [](const ::testing::TestParamInfo<ShapeChange>& info) { return std::string(info.param.name); });

TEST_F(RuntimeTest, MovingOrRenamingLeavesTheShapeAlone) {
    GameObject& object = GameObject::Create("Object");
    object.AddComponent<Walker>();
    // None of the steps after this changes who is whose child, which components exist or what is
    // active, so lookups kept for this version stay valid.
    const auto before = HierarchyVersion::Current();
    object.transform().SetLocalPosition({1, 2, 3});
    object.transform().SetLocalScale({2, 2, 2});
    object.SetName("Renamed");
    object.SetActive(true);                          // already active
    object.GetComponent<Walker>()->SetEnabled(true); // already enabled
    EXPECT_EQ(HierarchyVersion::Current(), before);
}

/// Counts what a Transform tells its observer.
class CountingObserver final : public Engine::ITransformObserver {
public:
    void OnTransformChanged(Engine::TransformChange change) override {
        // The conditional picks one of the two counters and the increment applies to it. Whatever
        // is not a position change lands in the second.
        ++(change == Engine::TransformChange::Position ? positions : rotationsOrScales);
    }
    int positions = 0;
    int rotationsOrScales = 0;
};

TEST_F(RuntimeTest, ATransformTellsItsObserverOnlyRealChanges) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& object = GameObject::Create("Object");
    CountingObserver observer;
    Engine::Transform& t = object.transform();
    t.SetObserver(&observer);

    t.SetLocalPosition({1, 2, 3});
    t.SetLocalPosition({1, 2, 3});
    t.SetPosition({1, 2, 3});
    t.Translate({0, 0, 1});
    // Only the first set and the Translate count. The repeat changes nothing, and the world
    // position of an object without a parent is its local one, so SetPosition changes nothing
    // either.
    EXPECT_EQ(observer.positions, 2);

    t.SetLocalScale({1, 1, 1}); // unchanged
    t.SetLocalScale({2, 1, 1});
    t.SetLocalEulerAngles({0, 90, 0});
    t.SetLocalEulerAngles({0, 90, 0});
    // One for the scale that differs and one for the first rotation; the repeated rotation adds
    // nothing.
    EXPECT_EQ(observer.rotationsOrScales, 2);

    t.SetParent(&parent.transform());
    // Getting a parent is reported as a position change, even though Parent was never moved from
    // where it was made.
    EXPECT_EQ(observer.positions, 3);
    // The observer is a local of this test while the object lives on in the runtime, so the
    // pointer must be cleared before the test ends.
    t.SetObserver(nullptr);
    t.SetLocalPosition({9, 9, 9});
    EXPECT_EQ(observer.positions, 3);
}

} // namespace
} // namespace CoreTests
