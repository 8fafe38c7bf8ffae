/*
 * Tests coroutine tasks driven by the runtime's scheduler. A task starts inside the call that
 * creates it and runs up to the first await that has to wait; Step then resumes it between the
 * Tick and Tween hooks of a frame. Completion, faults and cancellations are kept in the Task
 * handle and pass on to a task that awaits it. Results come back through reference parameters, so
 * the variables behind them must outlive the coroutine.
 */
#include "engine/core/Task.h"

#include "CoreTestSupport.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <stdexcept>

namespace CoreTests {
namespace {

using Engine::CancellationSource;
using Engine::CancellationToken;
using Engine::Task;
using Engine::TaskStatus;
using Engine::TimeKind;

class TaskTest : public RuntimeTest {
protected:
    int Frame() const { return static_cast<int>(Engine::Time::frameCount()); }
    // Frame() hides the base constant Frame, so the step length gets its own name here.
    static constexpr float FrameSeconds = RuntimeTest::Frame;
};

Task Immediate(int& value) {
    value = 42;
    co_return;
}

TEST_F(TaskTest, TaskWithoutAwaitsFinishesInsideTheCall) {
    int value = 0;
    const Task task = Immediate(value);
    EXPECT_EQ(value, 42);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(runtime.scheduler().SuspendedTaskCount(), 0u);
    // A default Task, with no coroutine behind it, counts as completed.
    EXPECT_TRUE(Task().IsCompleted());
}

Task YieldThrice(std::vector<int>& frames) {
    for (int i = 0; i < 3; ++i) {
        co_await Engine::Yield();
        frames.push_back(static_cast<int>(Engine::Time::frameCount()));
    }
}

TEST_F(TaskTest, YieldResumesOncePerFrameInTheSchedulerPhase) {
    Journal phases;
    runtime.AddFrameHook(Engine::FramePhase::Tick, [&] { phases.push_back("Tick"); });
    runtime.AddFrameHook(Engine::FramePhase::Tween, [&] { phases.push_back("Tween"); });
    std::vector<int> frames;
    // Writes how many resumes have happened so far, which places each resume in relation to the
    // hooks.
    runtime.AddFrameHook(Engine::FramePhase::Tick,
                         [&] { phases.push_back("task@" + std::to_string(frames.size())); });
    Task task = YieldThrice(frames);
    EXPECT_TRUE(task.IsRunning());

    runtime.StepFrames(4, FrameSeconds);

    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(task.IsCompleted());
    // Each resume happens after the Tick hooks and before the Tween hooks of its frame.
    EXPECT_EQ(phases[0], "Tick");
    EXPECT_EQ(phases[1], "task@0");
    EXPECT_EQ(phases[2], "Tween");
    // Each frame adds three entries, so index 4 is the second of frame 2. The 1 shows that frame
    // 1's resume came after its own task@0 entry.
    EXPECT_EQ(phases[4], "task@1");
}

struct DelayCase {
    const char* name;
    TimeKind kind;
    float timeScale;
    double seconds;
    int expectedFrame; ///< -1: still waiting after the frames run
};

class TaskDelay : public TaskTest, public ::testing::WithParamInterface<DelayCase> {};

Task WaitThenRecord(double seconds, TimeKind kind, int& frame) {
    co_await Engine::Delay(seconds, kind);
    frame = static_cast<int>(Engine::Time::frameCount());
}

TEST_P(TaskDelay, ResumesWhenItsClockHasRunTheDelay) {
    const DelayCase& c = GetParam();
    Engine::Time::SetTimeScale(c.timeScale);
    int frame = -1;
    const Task task = WaitThenRecord(c.seconds, c.kind, frame);
    runtime.StepFrames(60, FrameSeconds);
    EXPECT_EQ(frame, c.expectedFrame);
    EXPECT_EQ(task.IsCompleted(), c.expectedFrame >= 0);
}

// At 0.02 s a frame, 0.2 s takes 10 frames, and 5 at double speed, where each counts 0.04 s. A
// zero delay still waits for the next frame. The 60 frames run make 1.2 s, so a wrong resume of
// GameFrozen would show.
INSTANTIATE_TEST_SUITE_P(Cases, TaskDelay,
                         ::testing::Values(DelayCase{"Zero", TimeKind::Game, 1.0f, 0.0, 1},
                                           DelayCase{"Game", TimeKind::Game, 1.0f, 0.2, 10},
                                           DelayCase{"GameFrozen", TimeKind::Game, 0.0f, 0.2, -1},
                                           DelayCase{"UnscaledFrozen", TimeKind::Unscaled, 0.0f, 0.2, 10},
                                           DelayCase{"GameDoubleSpeed", TimeKind::Game, 2.0f, 0.2, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

Task WaitForFlag(const bool& flag, int& frame) {
    // The predicate reads the caller's variable through the reference, so a later change is seen;
    // a copy would keep the first value.
    co_await Engine::WaitUntil([&flag] { return flag; });
    frame = static_cast<int>(Engine::Time::frameCount());
}

TEST_F(TaskTest, WaitUntilGoesOnAtOnceOrInTheFrameThePredicateHolds) {
    bool flag = true;
    int frame = -1;
    WaitForFlag(flag, frame);
    // The predicate already held, so the task ran through inside the call, before any step: frame
    // 0.
    EXPECT_EQ(frame, 0);

    flag = false;
    frame = -1;
    const Task task = WaitForFlag(flag, frame);
    runtime.StepFrames(3, FrameSeconds);
    EXPECT_EQ(frame, -1);
    // The hook sets the flag in Tick, ahead of the scheduler phase, so the task goes on in that
    // same step, the fourth.
    runtime.AddFrameHook(Engine::FramePhase::Tick, [&] { flag = true; });
    runtime.Step(FrameSeconds);
    EXPECT_EQ(frame, 4);
    EXPECT_TRUE(task.IsCompleted());
}

/// A long-running loop of the kind a save loop is: wait, work, repeat until cancelled.
class Looper {
public:
    // A member coroutine keeps using its object after each await, so the Looper must outlive its
    // task.
    Task Loop(CancellationToken /*token: read by the task itself*/) {
        try {
            while (true) {
                co_await Engine::Delay(1.0);
                ++rounds;
            }
        } catch (const Engine::OperationCanceled& e) {
            stoppedWith = e.what();
        }
        try {
            co_await Engine::Yield(); // every later await throws again
            resumedAfterCancel = true;
        } catch (const Engine::OperationCanceled&) {
            secondAwaitThrew = true;
        }
    }

    int rounds = 0;
    std::string stoppedWith;
    bool resumedAfterCancel = false;
    bool secondAwaitThrew = false;
};

TEST_F(TaskTest, CancelWakesTheTaskWithTheMessageAndItNeverResumesAgain) {
    Looper looper;
    CancellationSource source;
    const Task task = looper.Loop(source.Token());
    // Rounds finish at about 1 s and 2 s; the third wait is half done when the cancel comes.
    runtime.StepSeconds(2.5, FrameSeconds);
    EXPECT_EQ(looper.rounds, 2);

    source.Cancel("loop is stopped: scene closed");
    EXPECT_TRUE(looper.stoppedWith.empty()); // the task wakes in the next scheduler phase
    runtime.Step(FrameSeconds);

    EXPECT_EQ(looper.stoppedWith, "loop is stopped: scene closed");
    EXPECT_TRUE(looper.secondAwaitThrew);
    EXPECT_FALSE(looper.resumedAfterCancel);
    EXPECT_TRUE(task.IsCompleted()); // it handled the cancellation itself
    runtime.StepSeconds(3.0, FrameSeconds);
    EXPECT_EQ(looper.rounds, 2);
}

Task DelayUncaught(CancellationToken /*token*/, bool& after) {
    co_await Engine::Delay(10.0);
    after = true;
}

TEST_F(TaskTest, UncaughtCancellationEndsTheTaskAsCancelled) {
    CancellationSource source;
    bool after = false;
    const Task task = DelayUncaught(source.Token(), after);
    source.Cancel("stop");
    source.Cancel("ignored: the first message stays");
    runtime.Step(FrameSeconds);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(task.CancelMessage(), "stop");
    EXPECT_FALSE(after);

    // Started with a token that is already cancelled: the first await throws without suspending.
    const Task late = DelayUncaught(source.Token(), after);
    // No step has run since the call, so the cancellation took effect inside it.
    EXPECT_TRUE(late.IsCanceled());
}

Task BindsLater(const CancellationSource& source, bool& after) {
    // Binds the token from inside the body, for a task that does not take one as a parameter. The
    // delay after this line obeys it.
    co_await Engine::UseCancellation(source.Token());
    co_await Engine::Delay(10.0);
    after = true;
}

TEST_F(TaskTest, TokenBoundInsideTheTaskCancelsItToo) {
    CancellationSource source;
    bool after = false;
    const Task task = BindsLater(source, after);
    runtime.Step(FrameSeconds);
    source.Cancel("bound later");
    runtime.Step(FrameSeconds);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(task.CancelMessage(), "bound later");
    EXPECT_FALSE(after);
}

Task Child(double seconds, bool fail) {
    co_await Engine::Delay(seconds);
    if (fail) {
        throw std::runtime_error("child failed");
    }
}

// Takes the child by value, so the handle lives in this coroutine's frame while the parent waits.
Task Parent(Task child, Journal& journal) {
    try {
        co_await child;
        journal.push_back("child done @" + std::to_string(Engine::Time::frameCount()));
    } catch (const std::runtime_error& e) {
        journal.push_back(std::string("caught ") + e.what() + " @" +
                          std::to_string(Engine::Time::frameCount()));
    }
}

TEST_F(TaskTest, AwaitingAnotherTaskGoesOnInTheFrameItFinishesAndSeesItsFault) {
    Journal journal;
    // The children end in frames 5 and 10 (0.1 s and 0.2 s at 0.02 s a frame), and each parent
    // must write its entry in that same frame, not one later.
    const Task ok = Parent(Child(0.1, false), journal);
    const Task failing = Parent(Child(0.2, true), journal);
    runtime.StepFrames(12, FrameSeconds);
    EXPECT_EQ(journal, (Journal{"child done @5", "caught child failed @10"}));
    EXPECT_TRUE(ok.IsCompleted());
    EXPECT_TRUE(failing.IsCompleted());

    journal.clear();
    int value = 0;
    Parent(Immediate(value), journal); // awaiting a finished task does not suspend
    EXPECT_EQ(journal, (Journal{"child done @12"}));
}

Task AwaitCancelled(Task inner) {
    // Nothing is caught here, so the inner cancellation leaves this coroutine too and marks it
    // cancelled with the same message, though it has no token of its own.
    co_await inner;
}

TEST_F(TaskTest, AwaitingACancelledTaskThrowsItsCancellation) {
    CancellationSource source;
    bool after = false;
    Task inner = DelayUncaught(source.Token(), after);
    const Task outer = AwaitCancelled(inner);
    source.Cancel("inner stopped");
    runtime.StepFrames(2, FrameSeconds);
    EXPECT_TRUE(inner.IsCanceled());
    EXPECT_TRUE(outer.IsCanceled());
    EXPECT_EQ(outer.CancelMessage(), "inner stopped");
}

TEST_F(TaskTest, FaultKeepsTheExceptionAndAnUnobservedOneIsLogged) {
    TestSupport::LogCapture log;
    {
        // The block ends the handle's life before the log is counted, so a report made on dropping
        // it would be seen.
        const Task task = Child(0.0, true);
        runtime.Step(FrameSeconds);
        ASSERT_TRUE(task.IsFaulted());
        try {
            std::rethrow_exception(task.Exception());
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "child failed");
        }
    }
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u); // it was looked at

    Child(0.0, true); // dropped at once: nobody will ever read the fault
    // Even a zero delay waits a frame, so the fault arises in this step, after the handle is gone.
    runtime.Step(FrameSeconds);
    EXPECT_TRUE(log.Contains(Engine::LogType::Exception, "Unobserved task exception: child failed"));
}

/// Counts its own destruction, to see a suspended frame being released.
struct Sentinel {
    explicit Sentinel(int& destroyed) : destroyed_(destroyed) {}
    ~Sentinel() { ++destroyed_; }
    int& destroyed_;
};

Task Forever(int& destroyed, bool& resumed) {
    // Lives in the coroutine frame, so its destructor runs when that frame is released, even if
    // the task never resumes.
    const Sentinel sentinel(destroyed);
    co_await Engine::Delay(100.0);
    resumed = true;
}

TEST_F(TaskTest, TasksNeverResumeAfterTheirRuntimeIsGone) {
    int destroyed = 0;
    bool resumed = false;
    std::optional<Task> task;
    {
        Engine::Runtime inner;
        task = Forever(destroyed, resumed);
        inner.Step(FrameSeconds);
        EXPECT_EQ(destroyed, 0);
    }
    // The runtime's end released the suspended frame, exactly once, while the Task handle can
    // still be asked for its status.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(task->IsCanceled());
    runtime.StepSeconds(1.0, FrameSeconds);
    EXPECT_FALSE(resumed);
}

Task AwaitWithoutRuntime() {
    co_await Engine::Yield();
}

TEST(TaskWithoutRuntime, AwaitFaultsTheTask) {
    // With no runtime, the await throws inside the coroutine; the task stores the exception and
    // the call itself returns normally.
    const Task task = AwaitWithoutRuntime();
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(std::rethrow_exception(task.Exception()), std::logic_error);
}

} // namespace
} // namespace CoreTests
