#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/TempDataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/RootScope.h"
#include "engine/platform/Application.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "scenes/SceneCatalog.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

/// What one headless run of the game saw.
struct RunRecord {
    int exitCode = -1;
    std::vector<std::string> loadedScenes;
    std::optional<int> battleCountAtLocationStart;
};

/// Runs the game as the executable does, for `frames` frames. When the location scene loads, it reads the
/// progress record and changes it the way a fought wave does.
RunRecord RunGame(const std::string& frames) {
    const auto parsed = Game::App::ParseLaunchOptions({"--headless", "--frames", frames, "--seed", "7"});
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    RunRecord record;
    if (!parsed.options) {
        return record;
    }
    Engine::Application::ResetQuitRequest();
    Engine::Application::SetHeadless(true);
    const auto registerScenes = [&record](Engine::SceneManager& scenes) {
        Game::Scenes::RegisterAllScenes(scenes);
        scenes.OnSceneLoadedEvent.AddListener([&record](Engine::Scene& scene) {
            record.loadedScenes.push_back(scene.name());
            if (scene.name() != "Location_1") {
                return;
            }
            auto* root = Engine::DI::RootScope::Find(Engine::Runtime::Require());
            auto* progress = root->Resolve<Game::Persistence::Storage>().Get<Game::Progress::ProgressSlot>();
            record.battleCountAtLocationStart = progress->BattleCount;
            progress->IncBattleCount();
        });
    };
    Game::App::GameLoop loop;
    record.exitCode = loop.Run(*parsed.options, {registerScenes, Game::Scenes::FirstSceneName()});
    Engine::Application::ResetQuitRequest();
    return record;
}

TEST(StartupTest, TheGameReachesTheLocationAndItsQuitKeepsTheProgress) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    const std::vector<std::string> road = {"Game", "SceneLoader", "Location_1"};

    // Ten frames end the run well within one save period of the change: only the quit can write it.
    const RunRecord first = RunGame("10");
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.loadedScenes, road);
    EXPECT_EQ(first.battleCountAtLocationStart, 0);
    EXPECT_TRUE(data.Holds("Progress.slot"));

    const RunRecord second = RunGame("10");
    EXPECT_EQ(second.loadedScenes, road);
    EXPECT_EQ(second.battleCountAtLocationStart, 1) << "the second run starts from the first run's save";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
