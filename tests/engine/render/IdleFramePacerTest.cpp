#include "engine/render/IdleFramePacer.h"

#include <gtest/gtest.h>

namespace {

using Engine::FrameChange;
using Engine::IdleFramePacer;

constexpr double Frame = 1.0 / 60.0;

/// Frames of the target rate from `start` for `seconds`, each changing the screen as `change` says.
double RunFrames(IdleFramePacer& pacer, double start, double seconds, FrameChange change) {
    double now = start;
    for (; now < start + seconds; now += Frame) {
        pacer.Observe(now, false, change);
    }
    return now;
}

TEST(IdleFramePacerTest, AStillScreenWithoutInputSlowsDownAfterAMoment) {
    IdleFramePacer pacer;
    double now = RunFrames(pacer, 0.0, 0.5, FrameChange::Moving); // the scene arrives
    now = RunFrames(pacer, now, 0.5, FrameChange::RestingOnly);   // units bobbing on the board
    EXPECT_FALSE(pacer.IsIdle(now));
    EXPECT_EQ(pacer.FramesPerSecond(60, now), 60);
    now = RunFrames(pacer, now, 0.6, FrameChange::None);
    EXPECT_TRUE(pacer.IsIdle(now));
    EXPECT_EQ(pacer.FramesPerSecond(60, now), IdleFramePacer::IdleFramesPerSecond);
    EXPECT_EQ(pacer.FramesPerSecond(10, now), 10); // never faster than asked
    EXPECT_EQ(pacer.FramesPerSecond(0, now), IdleFramePacer::IdleFramesPerSecond);
}

TEST(IdleFramePacerTest, InputOrAnythingMovingBringsBackTheTargetRateAtOnce) {
    IdleFramePacer pacer;
    double now = RunFrames(pacer, 0.0, 2.0, FrameChange::RestingOnly);
    ASSERT_TRUE(pacer.IsIdle(now));
    pacer.Observe(now, true, FrameChange::None); // the first input after idling
    EXPECT_EQ(pacer.FramesPerSecond(60, now), 60);
    EXPECT_FALSE(pacer.IsIdle(now + 0.5));

    now = RunFrames(pacer, now, 2.0, FrameChange::None);
    ASSERT_TRUE(pacer.IsIdle(now));
    pacer.Observe(now, false, FrameChange::Moving); // a battle starts: one fighter walking is enough
    EXPECT_EQ(pacer.FramesPerSecond(60, now), 60);
    now = RunFrames(pacer, now, 3.0, FrameChange::Moving); // the battle goes on, nobody touches anything
    EXPECT_FALSE(pacer.IsIdle(now));
}

} // namespace
