#pragma once

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace TweenTests {

/// A fresh engine runtime per test; tweens are moved by its frames (the tween phase), never by sleeping.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override { Engine::TweenManager::Instance().Clear(); }

    /// Runs `frames` frames of `dt` real seconds each.
    void Step(float dt, int frames = 1) { runtime.StepFrames(frames, dt); }

    static void SetTimeScale(float scale) { Engine::Time::SetTimeScale(scale); }

    Engine::Runtime runtime;
};

} // namespace TweenTests
