#pragma once

#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/UISystem.h"
#include "support/LogCapture.h"
#include "testsuite/GameplayTestSuiteBuilder.h"
#include "testsuite/VantorixGameplayTestSuite.h"

#include <gtest/gtest.h>

namespace SuiteTests {

/// A runtime with the real input entry and interface layout, and the overlay built as the game builds it;
/// opening by key is allowed unless a test says otherwise.
class SuiteFixture : public ::testing::Test {
protected:
    using Suite = Game::TestSuite::VantorixGameplayTestSuite;

    SuiteFixture() : opens(Suite::OpensOnInput()) {
        Suite::SetOpensOnInput(true);
        suite = &Game::TestSuite::GameplayTestSuiteBuilder::Build();
        Frame();
    }
    ~SuiteFixture() override { Suite::SetOpensOnInput(opens); }

    void Frame() { runtime.Step(1.0f / 60.0f); }
    void PressKey(Engine::KeyCode key) {
        input.KeyDown(key);
        Frame();
        input.KeyUp(key);
        Frame();
    }

    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    Engine::EventSystem input{runtime};
    Engine::UI::UISystem layout{runtime, input};
    Suite* suite = nullptr;

private:
    bool opens;
};

} // namespace SuiteTests
