/*
 * Tests delayed calls: DelayedCall queues a function, Step runs those whose clock has reached the
 * delay, and the returned handle tells whether the call is pending or has fired, and can cancel
 * it. Due calls run by due time, then by creation, and one queued during that run waits for the
 * next frame. Game and unscaled time advance through Step, so the expected frames are exact
 * numbers.
 */
#include "engine/core/Scheduler.h"

#include "CoreTestSupport.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <stdexcept>

namespace CoreTests {
namespace {

using Engine::TimeKind;

class SchedulerTest : public RuntimeTest {};

struct DelayedCallCase {
    const char* name;
    TimeKind kind;
    double delay;
    float timeScale;
    int framesBeforeFiring; ///< -1: never fires within the frames run
};

class DelayedCallTiming : public SchedulerTest, public ::testing::WithParamInterface<DelayedCallCase> {};

TEST_P(DelayedCallTiming, FiresInTheFrameItsClockReachesTheDelay) {
    const DelayedCallCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    // Starts at -1 so that a call that never runs matches the -1 in its case.
    int firedInFrame = -1;
    const Engine::DelayedCallHandle handle = Engine::DelayedCall(
        c.delay, [&] { firedInFrame = static_cast<int>(Engine::Time::frameCount()); }, c.kind);
    EXPECT_TRUE(handle.IsPending());

    runtime.StepFrames(100, Frame);

    EXPECT_EQ(firedInFrame, c.framesBeforeFiring);
    EXPECT_EQ(handle.HasFired(), c.framesBeforeFiring >= 0);
}

// The numbers fit frames of 0.02 s: 0.1 s takes 5 frames, or 10 at half speed, where each adds
// 0.01 s. FloatDelay passes 0.3f, which is about 0.300000012 as a double, and that excess must not
// push the call to frame 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayedCallTiming,
    ::testing::Values(DelayedCallCase{"ZeroDelayNextFrame", TimeKind::Game, 0.0, 1.0f, 1},
                      DelayedCallCase{"GameTime", TimeKind::Game, 0.1, 1.0f, 5},
                      DelayedCallCase{"GameTimeHalfSpeed", TimeKind::Game, 0.1, 0.5f, 10},
                      DelayedCallCase{"GameTimeFrozen", TimeKind::Game, 0.1, 0.0f, -1},
                      DelayedCallCase{"UnscaledWhileFrozen", TimeKind::Unscaled, 0.1, 0.0f, 5},
                      DelayedCallCase{"UnscaledDoubleSpeed", TimeKind::Unscaled, 0.1, 2.0f, 5},
                      DelayedCallCase{"FloatDelay", TimeKind::Game, 0.3f, 1.0f, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, DueCallsRunByDueTimeThenCreationAndCanBeCancelled) {
    Journal order;
    Engine::DelayedCall(0.04, [&] { order.push_back("late"); });
    Engine::DelayedCall(0.02, [&] { order.push_back("early-1"); });
    // Declared ahead of the call that cancels it, which captures it by reference; it gets its
    // value before the step runs.
    Engine::DelayedCallHandle victim;
    Engine::DelayedCall(0.02, [&] {
        order.push_back("early-2");
        victim.Cancel();
    });
    victim = Engine::DelayedCall(0.03, [&] { order.push_back("cancelled by early-2"); });
    const Engine::DelayedCallHandle dropped = Engine::DelayedCall(0.01, [&] { order.push_back("dropped"); });
    dropped.Cancel();

    runtime.Step(0.05f); // everything is due in this one frame

    EXPECT_EQ(order, (Journal{"early-1", "early-2", "late"}));
    EXPECT_FALSE(victim.IsPending());
    EXPECT_FALSE(victim.HasFired());
    EXPECT_EQ(runtime.scheduler().PendingCallCount(), 0u);
}

TEST_F(SchedulerTest, CallScheduledFromACallWaitsForTheNextFrame) {
    int calls = 0;
    std::function<void()> again = [&] {
        ++calls;
        // If the new call ran in the same frame, the first step would never end; instead three
        // steps give three calls.
        Engine::DelayedCall(0.0, again);
    };
    Engine::DelayedCall(0.0, again);
    runtime.StepFrames(3, Frame);
    EXPECT_EQ(calls, 3);
}

TEST_F(SchedulerTest, ThrowingCallIsLoggedAndTheOthersRun) {
    TestSupport::LogCapture log;
    bool secondRan = false;
    Engine::DelayedCall(0.0, [] { throw std::runtime_error("call failed"); });
    // Same due time but created later, so its turn comes after the throw.
    Engine::DelayedCall(0.0, [&] { secondRan = true; });
    runtime.Step(Frame);
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "call failed"));
}

TEST_F(SchedulerTest, PendingCallsEndWithTheirRuntime) {
    Engine::DelayedCallHandle handle;
    bool fired = false;
    {
        Engine::Runtime inner;
        handle = Engine::DelayedCall(1.0, [&] { fired = true; });
    }
    // 100 frames are 2 s, enough for the 1 s call to fire had this runtime held it.
    runtime.StepFrames(100, Frame);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(handle.IsPending());
}

// Uses TEST without the fixture, so no runtime exists to take the call.
TEST(SchedulerWithoutRuntime, DelayedCallIsRefusedWithAnError) {
    TestSupport::LogCapture log;
    const Engine::DelayedCallHandle handle = Engine::DelayedCall(0.0, [] {});
    EXPECT_FALSE(handle.IsPending());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "DelayedCall: no engine runtime exists"));
}

} // namespace
} // namespace CoreTests
