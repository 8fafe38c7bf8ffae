/*
 * Drives an Engine::Runtime step by step and checks the order in which it calls components and
 * frame hooks. Probes and hooks append labels to a shared journal, the test steps the runtime, and
 * the recorded text is compared with the expected sequence. Adding a component to an active object
 * already writes Awake and OnEnable entries, so many tests clear the journal at the point from
 * which they want to compare. Other tests cover accumulated fixed steps, activity changes,
 * throwing hooks, hooks removed in mid-phase and runtime teardown.
 */
#include "CoreTestSupport.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <stdexcept>

namespace CoreTests {
namespace {

using Engine::FramePhase;
using Engine::GameObject;

class LifecycleTest : public RuntimeTest {};

// The component's own hook comes before the frame hook of the matching phase (p.Update, then
// Tick), and the scheduler runs between Tick and Tween.
TEST_F(LifecycleTest, OneFrameRunsEveryPhaseInOrder) {
    GameObject& object = Create("p");
    object.AddComponent<Probe>(journal, "p");
    auto& scenes = runtime.sceneManager();
    scenes.RegisterScene("Next", [this](Engine::Scene&) { journal.push_back("Build"); });
    scenes.OnSceneUnloadingEvent.AddListener([this](Engine::Scene&) { journal.push_back("Unloading"); });
    scenes.OnSceneLoadedEvent.AddListener([this](Engine::Scene&) { journal.push_back("Loaded"); });
    const std::pair<FramePhase, const char*> phases[] = {
        {FramePhase::Input, "Input"}, {FramePhase::FixedStep, "FixedStep"}, {FramePhase::Tick, "Tick"},
        {FramePhase::Tween, "Tween"}, {FramePhase::LateTick, "LateTick"},   {FramePhase::Render, "Render"}};
    for (const auto& [phase, label] : phases) {
        runtime.AddFrameHook(phase, [this, label = std::string(label)] { journal.push_back(label); });
    }
    runtime.scheduler().DelayedCall(0.0, [this] { journal.push_back("Scheduler"); });
    // Both requests wait: p still gets its LateUpdate, is destroyed after LateTick, and only then
    // does the scene change, before Render.
    runtime.AddFrameHook(FramePhase::Tween, [&] {
        Engine::Destroy(object);
        scenes.LoadScene("Next");
    });
    // Drops p.Awake and p.OnEnable, which AddComponent has already written, so the expected list
    // starts with the frame itself.
    journal.clear();

    runtime.Step(Frame);

    const Journal expected = {"Input",        "p.Start",  "p.FixedUpdate", "FixedStep",
                              "p.Update",     "Tick",     "Scheduler",     "Tween",
                              "p.LateUpdate", "LateTick", "p.OnDisable",   "p.OnDestroy",
                              "Unloading",    "Build",    "Loaded",        "Render"};
    EXPECT_EQ(journal, expected);
}

struct FixedStepCase {
    float frameSeconds;
    int frames;
    float timeScale;
    int expectedSteps;
};

class FixedStepCount : public LifecycleTest, public ::testing::WithParamInterface<FixedStepCase> {};

// Time::deltaTime() depends on the phase that asks: FixedStep hooks see the 0.02 s step, Tick
// hooks the scaled frame time. Update runs once a frame even at time scale 0.
TEST_P(FixedStepCount, FollowsAccumulatedGameTime) {
    const FixedStepCase& c = GetParam();
    Probe& probe = Create("p").AddComponent<Probe>(journal, "p");
    Engine::Time::SetTimeScale(c.timeScale);
    float fixedDelta = -1.0f;
    float frameDelta = -1.0f;
    runtime.AddFrameHook(FramePhase::FixedStep, [&] { fixedDelta = Engine::Time::deltaTime(); });
    runtime.AddFrameHook(FramePhase::Tick, [&] { frameDelta = Engine::Time::deltaTime(); });

    runtime.StepFrames(c.frames, c.frameSeconds);

    EXPECT_EQ(probe.fixedUpdates, c.expectedSteps);
    EXPECT_EQ(probe.updates, c.frames);
    EXPECT_FLOAT_EQ(frameDelta, c.frameSeconds * c.timeScale);
    if (c.expectedSteps > 0) {
        EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
    }
    EXPECT_NEAR(Engine::Time::fixedTime(), 0.02 * c.expectedSteps, 1e-6);
}

// Two frames of 0.05 s give 2 steps with 0.01 s left over, then 3 steps from 0.06 s, 5 in all. The
// 500-frame case would catch rounding that loses a step, and the 1 s case shows 50 steps in a
// single frame. At half speed 0.04 s is worth one step.
INSTANTIATE_TEST_SUITE_P(Frames, FixedStepCount,
                         ::testing::Values(FixedStepCase{0.02f, 1, 1.0f, 1}, FixedStepCase{0.01f, 3, 1.0f, 1},
                                           FixedStepCase{0.05f, 2, 1.0f, 5},
                                           FixedStepCase{0.016f, 5, 1.0f, 4},
                                           FixedStepCase{0.02f, 500, 1.0f, 500},
                                           FixedStepCase{1.0f, 1, 1.0f, 50}, FixedStepCase{0.04f, 3, 0.5f, 3},
                                           FixedStepCase{0.02f, 10, 0.0f, 0}));

/// Adds a probe to a new object from its first Update.
class Spawner : public Engine::Component {
public:
    explicit Spawner(Journal& journal) : journal_(journal) {}

protected:
    void Update() override {
        if (!spawned_) {
            spawned_ = true;
            Engine::GameObject::Create("late").AddComponent<Probe>(journal_, "late");
        }
    }

private:
    Journal& journal_;
    bool spawned_ = false;
};

TEST_F(LifecycleTest, StartRunsBeforeTheFirstUpdateInTheFrameAfterCreation) {
    Create("early").AddComponent<Probe>(journal, "early");
    Create("spawner").AddComponent<Spawner>(journal);
    EXPECT_EQ(journal, (Journal{"early.Awake", "early.OnEnable"}));

    runtime.Step(0.01f); // no fixed step yet
    // The new probe gets Awake and OnEnable inside AddComponent, but no Start, Update or
    // LateUpdate until the next frame.
    EXPECT_EQ(journal, (Journal{"early.Awake", "early.OnEnable", "early.Start", "early.Update", "late.Awake",
                                "late.OnEnable", "early.LateUpdate"}));

    journal.clear();
    runtime.Step(0.01f);
    EXPECT_EQ(Only(journal, "Start"), (Journal{"late.Start"}));
    EXPECT_EQ(Only(journal, "Update"), (Journal{"early.Update", "late.Update"}));
    // find returns end() for a missing entry, and start < end() would still pass, so the two
    // checks above have to establish that both entries exist.
    const auto start = std::find(journal.begin(), journal.end(), "late.Start");
    const auto update = std::find(journal.begin(), journal.end(), "late.Update");
    EXPECT_LT(start, update);
}

/// Has only an Update of its own.
class UpdateOnly : public Engine::Component {
public:
    UpdateOnly(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

protected:
    void Update() override { journal_.push_back(label_ + ".Update"); }

private:
    Journal& journal_;
    std::string label_;
};

/// No frame hook at all.
class Silent : public Engine::Component {};

/// A probe's subclass: the hooks it inherits are its own.
class DerivedProbe : public Probe {
public:
    using Probe::Probe;
};

TEST_F(LifecycleTest, FrameHooksReachEveryClassThatHasThemInCreationOrderFrameAfterFrame) {
    Create("a").AddComponent<Probe>(journal, "a");
    UpdateOnly& b = Create("b").AddComponent<UpdateOnly>(journal, "b");
    Create("c").AddComponent<Silent>();
    Create("d").AddComponent<DerivedProbe>(journal, "d");
    runtime.Step(Frame);
    // Hooks go kind by kind, not object by object: a and d finish FixedUpdate before any Update. c
    // never appears, and d is reached through the hooks it inherits from Probe.
    const Journal perFrame = {"a.FixedUpdate", "d.FixedUpdate", "a.Update",    "b.Update",
                              "d.Update",      "a.LateUpdate",  "d.LateUpdate"};
    for (int frame = 0; frame < 3; ++frame) {
        journal.clear();
        runtime.Step(Frame);
        EXPECT_EQ(journal, perFrame) << "frame " << frame;
    }
    // A component that stopped being called for lack of a hook, or was disabled for a while, is as before.
    b.SetEnabled(false);
    // A full frame passes with b disabled. When enabled again, b must take its old place between a
    // and d, not go to the end.
    runtime.Step(Frame);
    b.SetEnabled(true);
    journal.clear();
    runtime.Step(Frame);
    EXPECT_EQ(journal, perFrame);
    EXPECT_EQ(runtime.ComponentCount(), 4u);
}

TEST_F(LifecycleTest, AComponentWithoutFrameHooksStillCountsUntilDestroyed) {
    Silent& silent = Create("c").AddComponent<Silent>();
    runtime.StepFrames(3, Frame);
    EXPECT_EQ(runtime.ComponentCount(), 1u);
    Engine::Destroy(&silent);
    runtime.Step(Frame);
    EXPECT_EQ(runtime.ComponentCount(), 0u);
}

TEST_F(LifecycleTest, StartWaitsUntilTheComponentIsEnabled) {
    Probe& probe = Create("p").AddComponent<Probe>(journal, "p");
    // Awake and OnEnable have run by now, but Start waits for a frame in which the component is
    // enabled, here the fourth.
    probe.SetEnabled(false);
    runtime.StepFrames(3, Frame);
    EXPECT_TRUE(Only(journal, "Start").empty());
    EXPECT_EQ(probe.updates, 0);

    probe.SetEnabled(true);
    runtime.Step(Frame);
    EXPECT_EQ(Only(journal, "Start"), (Journal{"p.Start"}));
    EXPECT_EQ(probe.updates, 1);
}

// A component is active when it is enabled and both its object and the parent are active. OnEnable
// and OnDisable fire only when this combined value flips.
TEST_F(LifecycleTest, ActivityChangesCallOnEnableAndOnDisable) {
    GameObject& parent = Create("parent");
    GameObject& child = Create("child", &parent.transform());
    Probe& probe = child.AddComponent<Probe>(journal, "c");
    journal.clear();

    struct StepCase {
        const char* what;
        std::function<void()> action;
        Journal expected;
        bool activeAndEnabled;
    };
    // The order of the rows matters, as each starts from the state left by the one before.
    const StepCase steps[] = {
        {"parent off", [&] { parent.SetActive(false); }, {"c.OnDisable"}, false},
        {"child off under an inactive parent", [&] { child.SetActive(false); }, {}, false},
        {"parent on, child still off", [&] { parent.SetActive(true); }, {}, false},
        {"child on", [&] { child.SetActive(true); }, {"c.OnEnable"}, true},
        {"component off", [&] { probe.SetEnabled(false); }, {"c.OnDisable"}, false},
        {"parent off with the component off", [&] { parent.SetActive(false); }, {}, false},
        {"component on under an inactive parent", [&] { probe.SetEnabled(true); }, {}, false},
        {"parent on", [&] { parent.SetActive(true); }, {"c.OnEnable"}, true},
        {"same value again", [&] { parent.SetActive(true); }, {}, true},
    };
    for (const StepCase& step : steps) {
        SCOPED_TRACE(step.what);
        journal.clear();
        step.action();
        EXPECT_EQ(journal, step.expected);
        EXPECT_EQ(probe.isActiveAndEnabled(), step.activeAndEnabled);
    }
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndSkipsFrameCalls) {
    GameObject& object = Create("p");
    object.SetActive(false);
    Probe& probe = object.AddComponent<Probe>(journal, "p");
    runtime.Step(Frame);
    EXPECT_TRUE(journal.empty());

    // Awake and OnEnable run inside SetActive, without waiting for a frame.
    object.SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));
    runtime.Step(Frame);
    EXPECT_EQ(probe.updates, 1);
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveObjectDisables) {
    GameObject& hidden = Create("hidden");
    hidden.SetActive(false);
    GameObject& object = Create("p");
    object.AddComponent<Probe>(journal, "p");
    journal.clear();

    object.transform().SetParent(&hidden.transform());
    EXPECT_EQ(journal, (Journal{"p.OnDisable"}));
    // A null parent makes the object a root again, no longer held down by hidden. The journal is
    // not cleared in between, so both entries are expected.
    object.transform().SetParent(nullptr);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnEnable"}));
}

class Throwing : public Engine::Component {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    TestSupport::LogCapture log;
    // Created before the good probe, so its exception comes first in the update walk and would cut
    // off the rest if it escaped.
    GameObject& bad = Create("bad");
    bad.AddComponent<Throwing>();
    Probe& probe = Create("good").AddComponent<Probe>(journal, "good");
    bool renderRan = false;
    runtime.AddFrameHook(FramePhase::Render, [&] { renderRan = true; });

    runtime.Step(Frame);

    EXPECT_EQ(probe.updates, 1);
    EXPECT_TRUE(renderRan);
    ASSERT_TRUE(log.Contains(Engine::LogType::Exception, "update failed"));
    EXPECT_EQ(log.entries.front().context, bad.GetComponent<Throwing>());
}

TEST_F(LifecycleTest, FrameHookRemovedWhileItsPhaseRunsIsSkippedAndMayRemoveItself) {
    int first = 0;
    int second = 0;
    Engine::FrameHookToken secondToken;
    Engine::FrameHookToken firstToken = runtime.AddFrameHook(FramePhase::Tick, [&] {
        ++first;
        runtime.RemoveFrameHook(firstToken);
        runtime.RemoveFrameHook(secondToken);
    });
    secondToken = runtime.AddFrameHook(FramePhase::Tick, [&] { ++second; });

    runtime.StepFrames(2, Frame);

    // Two frames ran, so first would be 2 had the hook not removed itself; second stays 0 because
    // it was removed before its turn in the same phase.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(runtime.RemoveFrameHook(firstToken));
}

TEST_F(LifecycleTest, RuntimeTeardownDisablesAndDestroysEverything) {
    // Lives outside the block because the probes write to it while inner is being destroyed.
    Journal log;
    {
        // Becomes the current runtime, so the static GameObject::Create calls below fill it
        // instead of the fixture's; its destructor makes the outer one current again.
        Engine::Runtime inner;
        EXPECT_EQ(Engine::Runtime::Current(), &inner);
        Engine::GameObject::Create("a").AddComponent<Probe>(log, "a");
        Engine::GameObject& kept = Engine::GameObject::Create("b");
        kept.AddComponent<Probe>(log, "b");
        // This must not save the object from the end of the runtime itself, hence two entries for
        // each hook below.
        kept.DontDestroyOnLoad();
        inner.Step(Frame);
        log.clear();
    }
    EXPECT_EQ(Engine::Runtime::Current(), &runtime);
    EXPECT_EQ(Only(log, "OnDisable").size(), 2u);
    EXPECT_EQ(Only(log, "OnDestroy").size(), 2u);
}

} // namespace
} // namespace CoreTests
