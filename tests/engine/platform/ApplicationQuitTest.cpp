/*
 * Checks that a quit request runs the registered hooks and keeps its exit code, even when quitting
 * is asked for twice, from inside a hook, or with a hook that throws. Hooks and the request
 * outlast a test, so the fixture collects the tokens and undoes both afterwards.
 */
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Application;

namespace {

class Quitting : public testing::Test {
protected:
    int AddHook(std::function<void()> hook) {
        tokens_.push_back(Application::AddQuitHook(std::move(hook)));
        return tokens_.back();
    }
    void TearDown() override {
        // The hooks hold references to locals of the finished test, so they must be gone before a
        // later test quits.
        for (const int token : tokens_) {
            Application::RemoveQuitHook(token);
        }
        Application::ResetQuitRequest();
    }

private:
    std::vector<int> tokens_;
};

} // namespace

TEST_F(Quitting, HooksRunOnceInOrderAndFirstExitCodeStays) {
    std::vector<std::string> calls;
    AddHook([&] { calls.push_back("save"); });
    AddHook([&] { calls.push_back("close"); });
    ASSERT_FALSE(Application::IsQuitRequested());

    Application::Quit(3);
    Application::Quit(7);

    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::exitCode(), 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"save", "close"}));
}

TEST_F(Quitting, RemovedHookDoesNotRunAndAHookThatThrowsIsLogged) {
    TestSupport::LogCapture capture;
    std::vector<std::string> calls;
    const int removed = AddHook([&] { calls.push_back("removed"); });
    AddHook([] { throw std::runtime_error("disk gone"); });
    AddHook([&] { calls.push_back("after"); });
    Application::RemoveQuitHook(removed);

    Application::Quit();

    // The hook after the throwing one still ran, so one failure does not stop the rest.
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_TRUE(capture.Contains(Engine::LogType::Exception, "Application: quit hook failed: disk gone"));
}

TEST_F(Quitting, HookThatQuitsAgainDoesNotRerunHooks) {
    int runs = 0;
    // By now the request with code 1 is already recorded, so this inner call neither restarts the
    // hooks nor changes the code to 9.
    AddHook([&] {
        ++runs;
        Application::Quit(9);
    });

    Application::Quit(1);

    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Application::exitCode(), 1);
}

TEST_F(Quitting, ResetAllowsANewQuitToRunHooksAgain) {
    int runs = 0;
    AddHook([&] { ++runs; });
    Application::Quit();

    Application::ResetQuitRequest();
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_EQ(Application::exitCode(), 0);
    Application::Quit();

    EXPECT_EQ(runs, 2);
}
