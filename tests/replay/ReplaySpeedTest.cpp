/*
 * Checks the speed control of a replay as a small state machine: keys set the factor or the pause,
 * TakeFrame tells whether a frame may run, and Label puts the state into words. One object carries
 * its state through a test, so the checks depend on their order.
 */
#include "replay/ReplaySpeed.h"

#include <gtest/gtest.h>

namespace {

using Engine::KeyCode;
using Game::Replay::ReplaySpeed;

TEST(ReplaySpeedTest, KeysChooseTheSpeedAndPause) {
    ReplaySpeed speed;
    EXPECT_EQ(speed.factor(), 1);
    EXPECT_TRUE(speed.TakeFrame());
    EXPECT_TRUE(speed.OnKey(KeyCode::Alpha4));
    EXPECT_EQ(speed.factor(), 4);
    EXPECT_TRUE(speed.OnKey(KeyCode::Alpha2));
    EXPECT_EQ(speed.factor(), 2);
    // A refused key leaves the factor at 2; it does not fall back to 1.
    EXPECT_FALSE(speed.OnKey(KeyCode::Alpha3)) << "×3 is not a speed";
    EXPECT_EQ(speed.factor(), 2);
    EXPECT_FALSE(speed.OnKey(KeyCode::A));

    EXPECT_TRUE(speed.OnKey(KeyCode::Space));
    EXPECT_TRUE(speed.paused());
    EXPECT_FALSE(speed.TakeFrame());
    speed.OnKey(KeyCode::RightArrow);
    EXPECT_TRUE(speed.TakeFrame()) << "one frame on request";
    EXPECT_FALSE(speed.TakeFrame()) << "and only one";
    speed.OnKey(KeyCode::Space);
    EXPECT_FALSE(speed.paused());
    EXPECT_TRUE(speed.TakeFrame());
}

TEST(ReplaySpeedTest, TheLabelTellsTheStateAndTheKeys) {
    ReplaySpeed speed;
    speed.SetFactor(2);
    EXPECT_EQ(speed.Label(120, 7233),
              "Replay \u00d72 \u00b7 frame 120/7233 \u00b7 Space: pause \u00b7 1 2 4: speed");
    speed.SetPaused(true);
    EXPECT_EQ(speed.Label(5, 10),
              "Replay paused \u00b7 frame 5/10 \u00b7 Space: resume \u00b7 \u2192: one frame");
}

} // namespace
