/*
 * Answers clock queries from the TimeState of the current Runtime, which is looked up anew on each
 * call, so a change of runtime is seen at once. Readers fall back to neutral values when no
 * runtime exists, while the two setters log an error and change nothing. The double clocks are
 * narrowed to float only on return.
 */
#include "engine/core/Time.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <cmath>
#include <fmt/format.h>

namespace Engine {

namespace {

const TimeState* State() {
    const Runtime* runtime = Runtime::Current();
    return runtime == nullptr ? nullptr : &runtime->time();
}

} // namespace

float Time::deltaTime() {
    const TimeState* s = State();
    if (s == nullptr) {
        return 0.0f;
    }
    return static_cast<float>(s->inFixedStep ? TimeState::FixedDeltaTime : s->deltaTime);
}

float Time::unscaledDeltaTime() {
    const TimeState* s = State();
    return s == nullptr ? 0.0f : static_cast<float>(s->unscaledDeltaTime);
}

float Time::time() {
    return static_cast<float>(timeAsDouble());
}

double Time::timeAsDouble() {
    const TimeState* s = State();
    if (s == nullptr) {
        return 0.0;
    }
    return s->inFixedStep ? s->fixedTime : s->time;
}

float Time::unscaledTime() {
    return static_cast<float>(unscaledTimeAsDouble());
}

double Time::unscaledTimeAsDouble() {
    const TimeState* s = State();
    return s == nullptr ? 0.0 : s->unscaledTime;
}

float Time::fixedTime() {
    const TimeState* s = State();
    return s == nullptr ? 0.0f : static_cast<float>(s->fixedTime);
}

float Time::timeScale() {
    const TimeState* s = State();
    return s == nullptr ? 1.0f : s->timeScale;
}

void Time::SetTimeScale(float scale) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        PlatformLog::Error("Time.SetTimeScale: no engine runtime exists");
        return;
    }
    // NaN compares false with 0, so the sign test alone would let it through. A scale of 0 is
    // accepted.
    if (!std::isfinite(scale) || scale < 0.0f) {
        PlatformLog::Error(
            fmt::format("Time.SetTimeScale: the time scale must be 0 or more, got {0}", scale));
        return;
    }
    runtime->time().timeScale = scale;
}

int Time::frameSteps() {
    const TimeState* s = State();
    return s == nullptr ? 1 : s->frameSteps;
}

void Time::SetFrameSteps(int steps) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        PlatformLog::Error("Time.SetFrameSteps: no engine runtime exists");
        return;
    }
    if (steps < 1 || steps > TimeState::MaxFrameSteps) {
        PlatformLog::Error(fmt::format("Time.SetFrameSteps: the steps per frame must be 1 to {0}, got {1}",
                                       TimeState::MaxFrameSteps, steps));
        return;
    }
    // stepsInFrame is left alone, so a frame already running keeps the count it started with.
    runtime->time().frameSteps = steps;
}

bool Time::isLastStepOfFrame() {
    const TimeState* s = State();
    // With 4 steps in the frame, step 2 gives 3 >= 4, false, and step 3 gives 4 >= 4, true. The
    // initial values 0 and 1 also give true.
    return s == nullptr || s->stepOfFrame + 1 >= s->stepsInFrame;
}

std::uint64_t Time::frameCount() {
    const TimeState* s = State();
    return s == nullptr ? 0 : s->frameCount;
}

float Time::realtimeSinceStartup() {
    const TimeState* s = State();
    // Calling an empty std::function throws, so a runtime without a clock source reads as 0.
    return s == nullptr || !s->realClock ? 0.0f : static_cast<float>(s->realClock());
}

} // namespace Engine
