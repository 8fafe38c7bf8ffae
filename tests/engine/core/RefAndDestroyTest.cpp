/*
 * Checks when destroyed objects and components go away and what a Ref handle reports before and
 * after. Destroy only schedules the end, which comes at one point of the frame, after LateTick and
 * before Render; DestroyImmediate runs the closing hooks inside the call. The usual course is to
 * take handles, request the destruction, step the runtime, and then look at handles, journal and
 * counts. Small helper components destroy objects or add components from inside hooks, while the
 * runtime is still walking its lists.
 */
#include "CoreTestSupport.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <unordered_set>

namespace CoreTests {
namespace {

using Engine::FramePhase;
using Engine::GameObject;
using Engine::Ref;

class RefAndDestroyTest : public RuntimeTest {};

struct DestroyPointCase {
    const char* name;
    std::optional<FramePhase> phase; ///< Where Destroy is called; nullopt: between frames.
    // Number of steps after which the handle is empty: 1 if the request comes before the
    // destruction point of the frame, 2 if it comes from Render, after that point.
    int framesUntilGone;
};

class DestroyPoint : public RefAndDestroyTest, public ::testing::WithParamInterface<DestroyPointCase> {};

TEST_P(DestroyPoint, HandleStaysTrueUntilTheFramesDestructionPoint) {
    const DestroyPointCase& c = GetParam();
    GameObject& object = Create("victim");
    Probe& probe = object.AddComponent<Probe>(journal, "v");
    const Ref<GameObject> handle(object);
    const Ref<Probe> componentHandle(probe);
    // The starting values here and in the next line are the opposite of what is expected, so an
    // observer hook that never ran fails the test.
    bool aliveInLateTick = false;
    bool aliveInRender = true;
    bool destroyed = false;
    auto destroyOnce = [&] {
        // The hook runs in every frame, so the flag limits the request to the first call.
        if (!destroyed) {
            destroyed = true;
            Engine::Destroy(handle.Get());
        }
    };
    if (c.phase) {
        runtime.AddFrameHook(*c.phase, destroyOnce);
    } else {
        destroyOnce();
    }
    // Added after destroyOnce, so in the LateTick case it looks after the request in the same
    // phase and must still find the object.
    runtime.AddFrameHook(FramePhase::LateTick, [&] { aliveInLateTick = static_cast<bool>(handle); });
    runtime.AddFrameHook(FramePhase::Render, [&] { aliveInRender = static_cast<bool>(handle); });

    // Only the Render case enters this loop: frame 1 makes the request and ends with a live
    // handle, and frame 2 removes the object before its Render hooks run.
    for (int frame = 1; frame < c.framesUntilGone; ++frame) {
        runtime.Step(Frame);
        EXPECT_TRUE(handle) << "frame " << frame;
    }
    runtime.Step(Frame);

    EXPECT_TRUE(aliveInLateTick);
    EXPECT_FALSE(aliveInRender);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(componentHandle);
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_TRUE(handle == nullptr);
    EXPECT_EQ(Only(journal, "OnDestroy"), (Journal{"v.OnDestroy"}));
    EXPECT_EQ(runtime.sceneManager().activeScene().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Phases, DestroyPoint,
                         ::testing::Values(DestroyPointCase{"BetweenFrames", std::nullopt, 1},
                                           DestroyPointCase{"Input", FramePhase::Input, 1},
                                           DestroyPointCase{"FixedStep", FramePhase::FixedStep, 1},
                                           DestroyPointCase{"Tick", FramePhase::Tick, 1},
                                           DestroyPointCase{"LateTick", FramePhase::LateTick, 1},
                                           DestroyPointCase{"Render", FramePhase::Render, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefAndDestroyTest, DestroyingAParentDestroysItsWholeHierarchy) {
    GameObject& root = Create("root");
    GameObject& child = Create("child", &root.transform());
    GameObject& grandchild = Create("grandchild", &child.transform());
    GameObject& sibling = Create("sibling");
    root.AddComponent<Probe>(journal, "root");
    child.AddComponent<Probe>(journal, "child");
    grandchild.AddComponent<Probe>(journal, "grandchild");
    const Ref<GameObject> handles[] = {root, child, grandchild};
    journal.clear();

    Engine::Destroy(root);
    runtime.Step(Frame);

    for (const Ref<GameObject>& handle : handles) {
        EXPECT_FALSE(handle);
    }
    // Each hook is compared on its own, which pins parent before child but not how OnDisable and
    // OnDestroy interleave.
    EXPECT_EQ(Only(journal, "OnDisable"),
              (Journal{"root.OnDisable", "child.OnDisable", "grandchild.OnDisable"}));
    EXPECT_EQ(Only(journal, "OnDestroy"),
              (Journal{"root.OnDestroy", "child.OnDestroy", "grandchild.OnDestroy"}));
    EXPECT_EQ(runtime.sceneManager().activeScene().GetRootGameObjects(),
              (std::vector<GameObject*>{&sibling}));
    EXPECT_EQ(runtime.sceneManager().activeScene().objectCount(), 1u);
}

TEST_F(RefAndDestroyTest, DestroyingAChildLeavesTheParent) {
    GameObject& root = Create("root");
    GameObject& first = Create("first", &root.transform());
    GameObject& second = Create("second", &root.transform());
    Engine::Destroy(first);
    runtime.Step(Frame);
    ASSERT_EQ(root.transform().childCount(), 1u);
    EXPECT_EQ(root.transform().GetChild(0), &second.transform());
    // second moves up from index 1 to 0 once first is gone.
    EXPECT_EQ(second.transform().GetSiblingIndex(), 0u);
}

TEST_F(RefAndDestroyTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject& object = Create("p");
    Probe& first = object.AddComponent<Probe>(journal, "first");
    Probe& second = object.AddComponent<Probe>(journal, "second");
    const Ref<Probe> firstHandle(first);
    Engine::Destroy(first);
    EXPECT_EQ(object.GetComponent<Probe>(), &first); // still there until the destruction point

    runtime.Step(Frame);

    EXPECT_FALSE(firstHandle);
    EXPECT_EQ(object.GetComponent<Probe>(), &second);
    EXPECT_EQ(object.ComponentCount(), 2u); // the Transform and the second probe
    EXPECT_EQ(second.updates, 1);
}

TEST_F(RefAndDestroyTest, DelayedDestroyWaitsForGameTime) {
    GameObject& object = Create("p");
    const Ref<GameObject> handle(object);
    Engine::Destroy(object, 0.1f);

    // No game time passes at scale 0, so 20 frames bring the 0.1 s delay no nearer. After that,
    // four frames fall short of it and the fifth reaches it.
    Engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(20, Frame);
    EXPECT_TRUE(handle);

    Engine::Time::SetTimeScale(1.0f);
    runtime.StepFrames(4, Frame);
    EXPECT_TRUE(handle);
    runtime.Step(Frame);
    EXPECT_FALSE(handle);
}

TEST_F(RefAndDestroyTest, DestroyImmediateEndsTheObjectAtOnce) {
    GameObject& object = Create("p");
    object.AddComponent<Probe>(journal, "p");
    const Ref<GameObject> handle(object);
    journal.clear();
    // Both hooks have run and the handle is empty when the call returns; object must not be used
    // from here on.
    Engine::DestroyImmediate(object);
    EXPECT_FALSE(handle);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnDestroy"}));
    runtime.Step(Frame); // nothing left to update
    EXPECT_EQ(runtime.ComponentCount(), 0u);
}

/// Destroys another object when it is destroyed itself.
class ChainDestroyer : public Engine::Component {
public:
    explicit ChainDestroyer(GameObject& next) : next_(next) {}

protected:
    // Called while the destruction point is at work, which therefore has to take in requests made
    // during its own run.
    void OnDestroy() override { Engine::Destroy(next_.Get()); }

private:
    Ref<GameObject> next_;
};

TEST_F(RefAndDestroyTest, ObjectsDestroyedFromOnDestroyGoInTheSameFrame) {
    GameObject& last = Create("last");
    GameObject& first = Create("first");
    first.AddComponent<ChainDestroyer>(last);
    const Ref<GameObject> lastHandle(last);
    Engine::Destroy(first);
    runtime.Step(Frame);
    EXPECT_FALSE(lastHandle);
}

/// Adds a component to its own object while that object is being destroyed.
class AddsOnDestroy : public Engine::Component {
public:
    explicit AddsOnDestroy(Journal& journal) : journal_(journal) {}

protected:
    // Both hooks lengthen the component list of the very object whose components are being walked.
    void OnDisable() override { gameObject().AddComponent<Probe>(journal_, "added in OnDisable"); }
    void OnDestroy() override { gameObject().AddComponent<Probe>(journal_, "added in OnDestroy"); }

private:
    Journal& journal_;
};

/// Ends another object at once from its Update.
class Killer : public Engine::Component {
public:
    explicit Killer(GameObject& victim) : victim_(victim) {}

protected:
    // Runs again in later frames, when the handle is already empty.
    void Update() override { Engine::DestroyImmediate(victim_); }

private:
    Ref<GameObject> victim_;
};

// Eight components with two hooks each call AddComponent 16 times during the destruction.
// Iterators held into a list that reallocates would break the walk, and the new probes must leave
// with the object.
TEST_F(RefAndDestroyTest, HooksOfADyingObjectMayAddComponentsThatGoWithIt) {
    GameObject& object = Create("dying");
    for (int i = 0; i < 8; ++i) { // enough additions to make the component list grow mid-walk
        object.AddComponent<AddsOnDestroy>(journal);
    }
    journal.clear();
    Engine::Destroy(object);
    runtime.Step(Frame);
    EXPECT_TRUE(journal.empty()); // the late additions never woke
    EXPECT_EQ(runtime.ComponentCount(), 0u);
}

// The walk must cope with losing an entry it has already passed: later still gets exactly one
// Update per frame.
TEST_F(RefAndDestroyTest, ObjectEndedAtOnceDuringTheUpdateWalkIsSkipped) {
    GameObject& victim = Create("victim");
    victim.AddComponent<Probe>(journal, "victim");
    Create("killer").AddComponent<Killer>(victim);
    Create("victim-later").AddComponent<Probe>(journal, "later");
    runtime.Step(Frame); // killer's Update runs after the victim's first Update, before "later"
    EXPECT_EQ(Only(journal, "Update"), (Journal{"victim.Update", "later.Update"}));
    runtime.Step(Frame);
    EXPECT_EQ(Only(journal, "Update"), (Journal{"victim.Update", "later.Update", "later.Update"}));
}

// Both calls are refused with one error each, and the object lives on.
TEST_F(RefAndDestroyTest, TransformCannotBeDestroyedAlone) {
    TestSupport::LogCapture log;
    GameObject& object = Create("p");
    Engine::Destroy(object.transform());
    Engine::DestroyImmediate(object.transform());
    runtime.Step(Frame);
    EXPECT_TRUE(Ref<GameObject>(object));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
}

TEST_F(RefAndDestroyTest, HandlesCompareByObjectAndConvertBetweenTypes) {
    GameObject& object = Create("p");
    Probe& probe = object.AddComponent<Probe>(journal, "p");
    const Ref<Probe> a(probe);
    const Ref<Probe> b = a;
    // A handle converts implicitly to the base type; the way down needs As, which gives an empty
    // handle when the type does not match.
    const Ref<Engine::Component> base = a;
    const Ref<Engine::Transform> transform(object.transform());

    EXPECT_TRUE(a == b);
    EXPECT_TRUE(base == a);
    EXPECT_FALSE(base == transform);
    EXPECT_EQ(base.As<Probe>().Get(), &probe);
    EXPECT_FALSE(base.As<Engine::Transform>());
    EXPECT_TRUE(Ref<Probe>() == nullptr);
    // Equal handles must hash alike, or the set would hold two entries.
    std::unordered_set<Ref<Probe>> set{a, b};
    EXPECT_EQ(set.size(), 1u);

    Engine::DestroyImmediate(object);
    EXPECT_TRUE(a == b); // still the same (dead) object
    // Access through a dead handle throws, while Get() returns null and As gives an empty handle.
    EXPECT_THROW(a->updates++, std::logic_error);
    EXPECT_FALSE(base.As<Probe>());
}

} // namespace
} // namespace CoreTests
