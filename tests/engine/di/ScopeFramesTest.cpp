/*
 * Tests where the Start and Tick calls of a scope fall within a frame, and what happens when a
 * scope is built or ended before, during or between frames. The tests step a Runtime by hand while
 * services, and in one test an UpdateProbe, write into a shared journal whose lines are then
 * compared in order. The scopes are never handed the runtime, yet it drives their entry points.
 */
#include "LifecycleServices.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/di/ContainerBuilder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace DiTest {
namespace {

using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using ::testing::ElementsAre;

constexpr float kFrame = 1.0f / 60.0f;

/// Writes "update" into the journal on every Update, to show where the scope's calls sit in a frame.
class UpdateProbe : public Engine::Component {
public:
    // Has to be set before the first frame, since Update uses it without a null check.
    Journal* journal = nullptr;
    void Update() override { journal->lines.push_back("update"); }
};

/// Ends its own scope from inside Tick, then goes on using itself.
class SelfEndingService : public Engine::DI::ITickable {
public:
    explicit SelfEndingService(Container& container) : scope(container), recorder(container, "selfEnding") {}
    void Tick() override {
        // Ends the scope that owns this very object. The Write that follows uses a member, so the
        // scope must not free its objects until Tick has returned.
        scope.Dispose();
        recorder.Write("after");
    }
    // A plain reference, because the scope owns this service and an owning pointer back would form
    // a cycle that keeps both alive.
    Container& scope;
    Recorder recorder;
};

class ScopeFrames : public ::testing::Test {
protected:
    std::shared_ptr<Container> Root() {
        ContainerBuilder builder;
        builder.RegisterInstance(journal);
        return builder.Build();
    }

    Engine::Runtime runtime;
    // Destroyed before the runtime. That works here because the scopes are locals of the tests and
    // UpdateProbe writes only from Update.
    Journal journal;
};

TEST_F(ScopeFrames, StartOnceBeforeTheFirstFrameThenTickEveryFrameInRegistrationOrder) {
    auto root = Root();
    auto scope = root->CreateChild([](ContainerBuilder& b) {
        b.Register<TickService>();
        b.Register<StartDisposeService<1>>();
        b.Register<FullService>();
    });
    runtime.sceneManager().activeScene().CreateGameObject("probe").AddComponent<UpdateProbe>().journal =
        &journal;
    journal.lines.clear();

    runtime.StepFrames(2, kFrame);
    // The first frame gives both Starts, then "update", then the Ticks; the second gives only
    // "update" and the Ticks. TickService has no Start and StartDisposeService no Tick, so they
    // are absent there.
    EXPECT_THAT(journal.lines, ElementsAre("startDispose1.Start", "full.Start", "update", "tick.Tick",
                                           "full.Tick", "update", "tick.Tick", "full.Tick"));
    journal.lines.clear();
    scope->Dispose();
    runtime.Step(kFrame);
    // Dispose follows registration order and destruction runs backwards. The final "update" comes
    // from the probe, which belongs to the scene and not to the scope.
    EXPECT_THAT(journal.lines, ElementsAre("startDispose1.Dispose", "full.Dispose", "full.destroy",
                                           "startDispose1.destroy", "tick.destroy", "update"));
}

TEST_F(ScopeFrames, AScopeBuiltDuringAFrameStartsAndTicksFromTheNextFrame) {
    auto root = Root();
    std::shared_ptr<Container> late;
    runtime.AddFrameHook(Engine::FramePhase::Tick, [&] {
        // The hook runs in both frames, so this check makes it build the scope only in the first.
        if (!late) {
            journal.lines.push_back("build");
            late = root->CreateChild([](ContainerBuilder& b) { b.Register<FullService>(); });
        }
    });
    runtime.StepFrames(2, kFrame);
    // The first frame ends with full.Initialize: the scope was built within the Tick phase and
    // still gets no call in that frame. Start and Tick both come from the second.
    EXPECT_THAT(journal.lines,
                ElementsAre("build", "full.create", "full.Initialize", "full.Start", "full.Tick"));
}

TEST_F(ScopeFrames, ChildScopesTickAfterTheirParentAndStopWhenItEnds) {
    auto root = Root();
    auto scene = root->CreateChild([](ContainerBuilder& b) { b.Register<TickService>(); });
    auto modal = scene->CreateChild([](ContainerBuilder& b) { b.Register<FullService>(); });
    runtime.Step(kFrame);
    EXPECT_THAT(journal.lines, ElementsAre("tick.create", "tick.Initialize", "full.create", "full.Initialize",
                                           "full.Start", "tick.Tick", "full.Tick"));
    // The test still holds modal, but it ended together with its parent, so neither scope may
    // write during the next two frames.
    scene->Dispose();
    journal.lines.clear();
    runtime.StepFrames(2, kFrame);
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ScopeFrames, AScopeEndedBeforeItsFirstFrameNeverStarts) {
    auto root = Root();
    auto scope = root->CreateChild([](ContainerBuilder& b) { b.Register<FullService>(); });
    scope->Dispose();
    runtime.Step(kFrame);
    // Initialize already ran while the scope was built, so Dispose is still called although Start
    // never was.
    EXPECT_THAT(journal.lines, ElementsAre("full.create", "full.Initialize", "full.Dispose", "full.destroy"));
}

TEST_F(ScopeFrames, AScopeEndedByItsOwnTickReleasesItsObjectsAfterTheCall) {
    auto root = Root();
    auto scope = root->CreateChild([](ContainerBuilder& b) {
        b.Register<SelfEndingService>();
        b.Register<FullService>();
    });
    runtime.StepFrames(2, kFrame);
    // Dispose writes full.Dispose while Tick is still running, then Tick goes on to "after", and
    // only then are the objects freed, newest first. There is no full.Tick, because the scope had
    // ended before its turn, and the second frame adds nothing.
    EXPECT_THAT(journal.lines,
                ElementsAre("selfEnding.create", "full.create", "full.Initialize", "full.Start",
                            "full.Dispose", "selfEnding.after", "full.destroy", "selfEnding.destroy"));
    EXPECT_TRUE(scope->IsDisposed());
}

} // namespace
} // namespace DiTest
