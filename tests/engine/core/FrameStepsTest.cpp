#include "CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "support/LogCapture.h"

#include <deque>
#include <vector>

namespace CoreTests {
namespace {

using Engine::FramePhase;
using Engine::Time;

/// The game's speed as game steps per frame: each step is a whole frame of game time for the components,
/// while unscaled time, input and drawing keep to the real frames.
class FrameStepsTest : public RuntimeTest {
protected:
    /// Seconds of game time and of unscaled time at which each Update of the probe ran.
    struct Seen {
        std::vector<double> gameTimes;
        std::vector<double> unscaledTimes;
        std::vector<float> deltas;
    };

    class Clock : public Engine::Component {
    public:
        explicit Clock(Seen& seen) : seen(seen) {}

    protected:
        void Update() override {
            seen.gameTimes.push_back(Time::timeAsDouble());
            seen.unscaledTimes.push_back(Time::unscaledTimeAsDouble());
            seen.deltas.push_back(Time::deltaTime());
        }

    private:
        Seen& seen;
    };

    /// Counts the runs of `phase`'s hooks into the returned counter.
    int& Count(FramePhase phase) {
        int& counter = counters.emplace_back(0);
        runtime.AddFrameHook(phase, [&counter] { ++counter; });
        return counter;
    }

    std::deque<int> counters; ///< stable places for the hooks to count into
    Journal journal;
};

TEST_F(FrameStepsTest, AFasterGameRunsTheSameStepsMorePerFrame) {
    Seen seen;
    Create("clock").AddComponent<Clock>(seen);
    auto& probe = Create("probe").AddComponent<Probe>(journal, "p");
    const int& input = Count(FramePhase::Input);
    const int& render = Count(FramePhase::Render);
    runtime.StepFrames(2, Frame); // started, at ×1

    Time::SetFrameSteps(4);
    runtime.StepFrames(5, Frame);

    // 2 frames at ×1 and 5 at ×4 are 22 steps of 0.02 s of game time each, and 7 frames of real time.
    ASSERT_EQ(seen.gameTimes.size(), 22u);
    for (std::size_t i = 0; i < seen.gameTimes.size(); ++i) {
        EXPECT_NEAR(seen.gameTimes[i], 0.02 * static_cast<double>(i + 1), 1e-9) << i;
        EXPECT_FLOAT_EQ(seen.deltas[i], Frame) << i;
    }
    EXPECT_NEAR(seen.unscaledTimes[2], 0.045, 1e-9) << "a step at ×4 takes a quarter of the frame";
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 0.14, 1e-9);
    EXPECT_NEAR(Time::timeAsDouble(), 0.44, 1e-9);
    EXPECT_EQ(probe.fixedUpdates, 22);
    EXPECT_EQ(Time::frameCount(), 22u);
    EXPECT_EQ(input, 7) << "input is read once per frame";
    EXPECT_EQ(render, 7) << "and a frame is drawn once";
    Engine::DestroyImmediate(&probe.gameObject()); // its last hooks write to the journal, which goes first
}

TEST_F(FrameStepsTest, DelayedCallsKeepTheirClocks) {
    Time::SetFrameSteps(4);
    double gameFired = 0.0;
    double realFired = 0.0;
    Engine::DelayedCall(1.0, [&] { gameFired = Time::unscaledTimeAsDouble(); });
    Engine::DelayedCall(
        1.0, [&] { realFired = Time::unscaledTimeAsDouble(); }, Engine::TimeKind::Unscaled);
    runtime.StepSeconds(1.01, Frame);
    EXPECT_NEAR(gameFired, 0.25, 0.01) << "a second of game time passes four times as fast";
    EXPECT_NEAR(realFired, 1.0, 0.01) << "a second of real time stays a second";
}

TEST_F(FrameStepsTest, APausedGameRunsOneStepAndOnlyBadSpeedsAreRefused) {
    Seen seen;
    Create("clock").AddComponent<Clock>(seen);
    runtime.Step(Frame);
    Time::SetFrameSteps(4);
    Time::SetTimeScale(0.0f);
    runtime.StepFrames(3, Frame);
    EXPECT_EQ(seen.gameTimes.size(), 4u) << "the interface still updates once per frame in a pause";
    EXPECT_NEAR(Time::timeAsDouble(), 0.02, 1e-9);

    TestSupport::LogCapture log;
    for (const int bad : {0, -1, Engine::TimeState::MaxFrameSteps + 1}) {
        Time::SetFrameSteps(bad);
    }
    EXPECT_EQ(Time::frameSteps(), 4);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    Time::SetFrameSteps(Engine::TimeState::MaxFrameSteps);
    EXPECT_EQ(Time::frameSteps(), Engine::TimeState::MaxFrameSteps);
}

TEST_F(FrameStepsTest, OnlyTheLastStepOfAFrameIsTheOneShown) {
    std::vector<bool> last;
    runtime.AddFrameHook(FramePhase::LateTick, [&] { last.push_back(Time::isLastStepOfFrame()); });
    Time::SetFrameSteps(3);
    runtime.Step(Frame);
    EXPECT_EQ(last, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(Time::isLastStepOfFrame()) << "outside a frame";
}

} // namespace
} // namespace CoreTests
