/*
 * Checks that the loader scene stays put and logs an error when there are no stored records, and
 * that DisplayInitializer applies its frame rate on creation.
 */
#include "StartupFixture.h"
#include "app/DisplayInitializer.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

namespace StartupTests {
namespace {

using SceneLoaderTest = StartupFixture;

TEST_F(SceneLoaderTest, StaysWithAnErrorWhileNoProgressRecordExists) {
    CreateRoot(); // the storage was never initialized: it has no state, so no records
    Load("SceneLoader");
    Frames(3);

    EXPECT_EQ(ActiveScene(), "SceneLoader");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "ProgressSlot not found!"));
}

TEST(DisplayInitializerTest, SetsTheTargetFrameRateWhenCreated) {
    Engine::Runtime runtime;
    // The frame rate is process-wide, so it is set to -1 before, to make the component's change
    // visible, and again after, for later tests.
    Engine::Application::SetTargetFrameRate(-1);
    Engine::GameObject::Create("Display").AddComponent<Game::App::DisplayInitializer>();
    EXPECT_EQ(Engine::Application::targetFrameRate(), Game::App::DisplayInitializer::FrameRate);
    Engine::Application::SetTargetFrameRate(-1);
}

} // namespace
} // namespace StartupTests
