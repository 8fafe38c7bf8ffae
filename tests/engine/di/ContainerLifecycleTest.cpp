/*
 * Tests the life of a scope from Build to Dispose: when callbacks, construction, Initialize,
 * Dispose and destruction happen, and in which order. The services write "<name>.<call>" lines
 * into a Journal they resolve from the root scope, and the tests of order compare the whole list,
 * so a missing, extra or misplaced call fails. No frame is run here, so no Start or Tick lines
 * appear.
 */
#include "LifecycleServices.h"
#include "engine/di/ContainerBuilder.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace DiTest {
namespace {

using Engine::DI::Container;
using Engine::DI::ContainerBuilder;
using Engine::DI::ResolveError;
using ::testing::ElementsAre;

class ContainerLifecycle : public ::testing::Test {
protected:
    /// A root scope holding only the journal; tests build their scopes as its children.
    std::shared_ptr<Container> Root() {
        ContainerBuilder builder;
        // Registered by reference, so the scope borrows the fixture's journal and its lines can
        // still be read after the scopes have ended.
        builder.RegisterInstance(journal);
        return builder.Build();
    }

    Journal journal;
};

TEST_F(ContainerLifecycle, BuildRunsCallbacksThenCreatesAndInitializesEntryPointsInRegistrationOrder) {
    auto root = Root();
    auto scope = root->CreateChild([&](ContainerBuilder& b) {
        b.Register<StartDisposeService<1>>();
        // Has no entry point, so Build must not create it; the expected list has no "lazy.create".
        b.Register<LazyService>();
        b.Register<TickService>();
        b.Register<FullService>();
        b.RegisterBuildCallback([&](Container& c) {
            journal.lines.push_back("callback1");
            c.Resolve<FullService>(); // resolved early, initialized in its registration place
        });
        b.RegisterBuildCallback([&](Container&) { journal.lines.push_back("callback2"); });
    });
    // The first callback resolves FullService, so full.create lands before callback2. The
    // remaining entry points are created afterwards, and Initialize then follows registration
    // order, tick before full, although full was created first.
    EXPECT_THAT(journal.lines, ElementsAre("callback1", "full.create", "callback2", "startDispose1.create",
                                           "tick.create", "tick.Initialize", "full.Initialize"));
}

TEST_F(ContainerLifecycle, DisposeCallsServicesInRegistrationOrderThenReleasesNewestFirst) {
    auto root = Root();
    auto scope = root->CreateChild([&](ContainerBuilder& b) {
        b.Register<StartDisposeService<1>>();
        b.Register<FullService>();
        b.Register<StartDisposeService<2>>();
        b.Register<LazyService>();
    });
    // Created after the entry points that Build made, so it is the newest object and the first one
    // destroyed. It has no Dispose line because it does not implement that call.
    scope->Resolve<LazyService>();
    journal.lines.clear();
    scope->Dispose();
    // The second call must add no lines to the journal.
    scope->Dispose();
    EXPECT_THAT(journal.lines,
                ElementsAre("startDispose1.Dispose", "full.Dispose", "startDispose2.Dispose", "lazy.destroy",
                            "startDispose2.destroy", "full.destroy", "startDispose1.destroy"));
    EXPECT_TRUE(scope->IsDisposed());
}

TEST_F(ContainerLifecycle, EndingAScopeEndsItsChildrenFirst) {
    auto root = Root();
    auto scene = root->CreateChild([](ContainerBuilder& b) { b.Register<StartDisposeService<1>>(); });
    auto modal = scene->CreateChild([](ContainerBuilder& b) { b.Register<StartDisposeService<2>>(); });
    journal.lines.clear();
    // The test still holds modal, so its end comes from the parent's Dispose and not from a lost
    // owner. The child is disposed and freed completely before the parent's first line.
    scene->Dispose();
    EXPECT_THAT(journal.lines, ElementsAre("startDispose2.Dispose", "startDispose2.destroy",
                                           "startDispose1.Dispose", "startDispose1.destroy"));
    EXPECT_TRUE(modal->IsDisposed());
    EXPECT_FALSE(root->IsDisposed());
}

TEST_F(ContainerLifecycle, AnEndedScopeRefusesResolutionAndChildren) {
    TestSupport::LogCapture log;
    auto root = Root();
    auto scope = root->CreateChild();
    scope->Dispose();
    // The journal's root is still alive, yet the ended child does not pass the request on.
    // TryResolve throws too: its null means "not registered", not "ended".
    EXPECT_THROW(scope->Resolve<Journal>(), ResolveError);
    EXPECT_THROW(scope->TryResolve<Journal>(), ResolveError);
    EXPECT_THROW(scope->CreateChild(), ResolveError);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Container: Cannot resolve DiTest::Journal: the scope has ended."));
}

TEST_F(ContainerLifecycle, ADroppedChildEndsWithItsLastOwner) {
    auto root = Root();
    // The returned pointer is dropped when this statement ends, and the child ends with it while
    // root lives on, so a parent does not own its children.
    root->CreateChild([](ContainerBuilder& b) { b.Register<StartDisposeService<1>>(); });
    EXPECT_THAT(journal.lines,
                ElementsAre("startDispose1.create", "startDispose1.Dispose", "startDispose1.destroy"));
}

TEST_F(ContainerLifecycle, AFailingEntryPointIsLoggedAndTheOthersStillRun) {
    TestSupport::LogCapture log;
    auto root = Root();
    auto scope = root->CreateChild([](ContainerBuilder& b) {
        // Only the presence of the parameter counts: TickService compares the pointer from
        // TryParameter with null, so passing false would make it fail too.
        b.Register<TickService>().WithParameter("fail", true);
        b.Register<FullService>();
    });
    EXPECT_THAT(journal.lines,
                ElementsAre("tick.create", "full.create", "tick.Initialize", "full.Initialize"));
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Exception, "Container: DiTest::TickService.Initialize failed: boom"));
}

} // namespace
} // namespace DiTest
