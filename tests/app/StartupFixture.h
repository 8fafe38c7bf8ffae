#pragma once

#include "TempDataFolder.h"
#include "app/ScopeContext/InfoReference.h"
#include "app/ScopeContext/ProjectRootScopeContext.h"
#include "balance/BalanceContainer.h"
#include "balance/BattleWavesInfo.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "persistence/Storage.h"
#include "scenes/ProjectRoot.h"
#include "scenes/SceneCatalog.h"
#include "support/LogCapture.h"
#include "ui/Modals/ModalsInfo.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace StartupTests {

/// The game's scenes in a fresh runtime, a run-wide scope over a plain-form storage and an empty balance
/// container, and a temporary data folder.
class StartupFixture : public ::testing::Test {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    StartupFixture() {
        Engine::Application::ResetQuitRequest();
        // One location of one wave, so the location's battle finds its waves.
        auto waves = std::make_shared<Game::Balance::BattleWavesInfo>();
        waves->LoadStoredRows("Location\tWave\tCollection\tLevel\tCount\n1\t1\tSpider\t1\t1\n", "waves.tsv",
                              nullptr);
        balance->tables = {waves};
        Game::Scenes::RegisterAllScenes(runtime.sceneManager());
    }
    ~StartupFixture() override { Engine::Application::ResetQuitRequest(); }

    Game::App::ProjectRootScopeContext& CreateRoot(std::vector<Game::App::InfoReference> infos) {
        return Game::Scenes::ProjectRoot::Create(std::move(infos));
    }
    Game::App::ProjectRootScopeContext& CreateRoot() {
        return CreateRoot({Game::App::InfoReference::Of(storage), Game::App::InfoReference::Of(balance),
                           Game::App::InfoReference::Of(modals)});
    }

    /// Loads `scene` and runs frames until that load is carried out.
    void Load(const std::string& scene) {
        runtime.sceneManager().LoadScene(scene);
        runtime.Step(FrameSeconds);
    }
    void Frames(int count) { runtime.StepFrames(count, FrameSeconds); }
    std::string ActiveScene() { return runtime.sceneManager().activeScene().name(); }

    TempDataFolder data;
    TestSupport::LogCapture log;
    Engine::Runtime runtime;
    std::shared_ptr<Game::Persistence::Storage> storage = std::make_shared<Game::Persistence::Storage>();
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<Game::UI::ModalsInfo> modals = std::make_shared<Game::UI::ModalsInfo>();
};

} // namespace StartupTests
