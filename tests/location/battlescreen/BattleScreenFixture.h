/*
 * Runs battle screen views in a real scene while the battle behind them is a fake that the test
 * drives through events. Views get their dependencies from a container built in Open, so what a
 * test puts into the records or the balance before that call is there when injection happens.
 * Afterwards the test moves time itself with Frames or Seconds and reads the outcome from the
 * views, the records, the fake and the list of flights. The destructor takes the scene apart
 * before the container and the other members go.
 */
#pragma once

#include "FakeBattle.h"
#include "balance/BalanceContainer.h"
#include "economy/EconomySlot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/waves/IFlyingResources.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "support/LogCapture.h"
#include "support/ScopedLocalization.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace BattleScreenTest {

/// Records the resources shown flying.
class RecordingFlyingResources final : public Game::Location::Waves::IFlyingResources {
public:
    // Keeps no start position, so tests can compare only what flew and how much.
    struct Flight {
        std::string id;
        float amount;
    };
    void ShowFlyingResource(const std::string& id, float amount, Engine::Vector3 /*worldFrom*/) override {
        flights.push_back({id, amount});
    }
    // Writes to the same list as the world variant, so a test sees flights in the order they were
    // shown, whichever call was used.
    void ShowFlyingResourceFromScreen(const std::string& id, float amount,
                                      Engine::Vector2 /*screenFrom*/) override {
        flights.push_back({id, amount});
    }
    std::vector<Flight> flights;
};

/// A screen canvas whose views the test builds, injected from a scope that holds a fake battle, a real
/// storage with the economy and progress records, and an empty balance. Build the views under `canvas`,
/// arrange the fake and the records, then Open().
class BattleScreenFixture : public ::testing::Test {
protected:
    // Seconds of game time per step, which makes 50 steps for one second.
    static constexpr float Frame = 0.02f;

    BattleScreenFixture() {
        // Slots and the distributor are added between InitBegin and InitEnd. The distributor gets
        // the temp folder as its path, so each test has its own place for saved records.
        storage.InitBegin()
            .AddSlot<Game::Economy::EconomySlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
    }

    // The order matters. The scene holds a plain pointer to the container, so it is cleared first.
    // The views are destroyed while the container and the fakes still exist, and only then is the
    // container disposed.
    ~BattleScreenFixture() override {
        runtime.sceneManager().activeScene().SetObjectInjector(nullptr);
        for (Engine::GameObject* root : runtime.sceneManager().activeScene().GetRootGameObjects()) {
            Engine::DestroyImmediate(root);
        }
        // Null when a test never called Open.
        if (scope) {
            scope->Dispose();
        }
    }

    // Injects what stands under the canvas at this moment and then runs one frame, so a test sees
    // the views after their first step.
    void Open() {
        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(storage);
        builder.RegisterInstance(balance);
        // One fake answers for three interfaces, so whichever of them a view asks for, its calls
        // reach the same object.
        builder.RegisterInstance(battle)
            .As<Game::Location::Waves::IWaveController, Game::Location::Waves::IBattleStartController,
                Game::Location::BattleScreen::IBattleScreenController>();
        // Registered under the interface, since views ask for that and do not know the recording
        // type.
        builder.RegisterInstance<Game::Location::Waves::IFlyingResources>(flying);
        scope = builder.Build();
        runtime.sceneManager().activeScene().SetObjectInjector(scope.get());
        scope->InjectGameObject(canvas->gameObject());
        runtime.Step(Frame);
    }

    void Frames(int count) { runtime.StepFrames(count, Frame); }
    void Seconds(double seconds) { runtime.StepSeconds(seconds, Frame); }

    // The constructor added both slots, so the pointers from Get can be dereferenced here and in
    // Economy.
    Game::Progress::ProgressSlot& Progress() { return *storage.Get<Game::Progress::ProgressSlot>(); }
    Game::Economy::EconomySlot& Economy() { return *storage.Get<Game::Economy::EconomySlot>(); }

    /// A rectangle of `size` in the middle of `parent` (the canvas when none is given).
    Engine::GameObject& Rect(const std::string& name, Engine::Vector2 size = {100, 100},
                             Engine::Transform* parent = nullptr) {
        Engine::GameObject& object =
            Engine::UI::RectTransform::CreateObject(name, parent != nullptr ? parent : &canvas->transform());
        object.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta(size);
        return object;
    }
    Engine::UI::Image& Image(const std::string& name, Engine::Transform* parent = nullptr) {
        return Rect(name, {100, 100}, parent).AddComponent<Engine::UI::Image>();
    }
    Engine::UI::Text& Label(const std::string& name, Engine::Transform* parent = nullptr) {
        return Rect(name, {300, 80}, parent).AddComponent<Engine::UI::Text>();
    }

    /// The shipped texts, in English.
    TestSupport::ScopedLocalization localization;
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    // Declared before the storage and therefore destroyed after it.
    TestSupport::TempFolder folder;
    Game::Persistence::Storage storage;
    // Empty at first; a test that needs balance tables puts them in before Open.
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<FakeBattle> battle = std::make_shared<FakeBattle>();
    std::shared_ptr<RecordingFlyingResources> flying = std::make_shared<RecordingFlyingResources>();
    // Created while the members are initialised, in declaration order, so the runtime above
    // already exists. The pointer does not own the canvas.
    Engine::UI::Canvas* canvas = &Engine::UI::Canvas::Create("Canvas");
    // Held here for the whole test because the scene's injector is only a plain pointer to it.
    std::shared_ptr<Engine::DI::Container> scope;
};

} // namespace BattleScreenTest
