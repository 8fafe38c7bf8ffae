/*
 * Tests the runtime's clocks: steps of known length go in, and the static Time functions read
 * scaled, unscaled, fixed and real time back.
 */
#include "engine/core/Time.h"

#include "CoreTestSupport.h"
#include "support/LogCapture.h"

#include <limits>

namespace CoreTests {
namespace {

using Engine::Time;

class TimeTest : public RuntimeTest {};

TEST_F(TimeTest, ClocksFollowSteppedFramesAndTheTimeScale) {
    runtime.StepFrames(10, 0.1f);
    Time::SetTimeScale(0.5f);
    runtime.StepFrames(10, 0.1f);

    EXPECT_EQ(Time::frameCount(), 20u);
    // 20 frames of 0.1 s make 2.0 s unscaled, and 1.0 + 0.5 = 1.5 s scaled. Adding up 0.1f widened
    // to double would give about 2.00000003, outside the 1e-12 tolerance.
    EXPECT_NEAR(Time::unscaledTimeAsDouble(), 2.0, 1e-12);
    EXPECT_NEAR(Time::timeAsDouble(), 1.5, 1e-12);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_NEAR(Time::fixedTime(), 1.5, 1e-6);
    EXPECT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeTest, BadValuesAreRefused) {
    TestSupport::LogCapture log;
    // Differs from the starting scale of 1, so a bad value that reset the scale would show.
    Time::SetTimeScale(2.0f);
    for (float bad :
         {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        Time::SetTimeScale(bad);
    }
    EXPECT_EQ(Time::timeScale(), 2.0f);
    runtime.Step(-0.5f);
    EXPECT_EQ(Time::unscaledTime(), 0.0f);
    EXPECT_EQ(Time::frameCount(), 1u); // the frame still ran, with no time passing
    // Three refused scales and one refused step.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 4u);
}

TEST_F(TimeTest, RealTimeComesFromTheClockSource) {
    double now = 12.5;
    // Captured by reference, so changing now moves the clock.
    runtime.SetRealClock([&now] { return now; });
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 12.5f);
    now = 13.0;
    runtime.Step(Frame);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 13.0f);
}

TEST(TimeWithoutRuntime, ReadsNeutralValues) {
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Time::frameCount(), 0u);
}

} // namespace
} // namespace CoreTests
