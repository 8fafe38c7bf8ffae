/*
 * Builds a battle location for tests from in-memory balance tables, a save in a temporary folder
 * and the real board, units and battle controllers. The constructor prepares the harness and a
 * saved board with its cells unlocked, the test edits that save, and Open() creates the scene
 * objects and the scope and runs one frame. From then on the test drives time with Step and
 * StepSeconds, while listeners and two recording services collect what the controller reports.
 * Board() and Progress() work from the start; Resource(), UnitAt() and the raw pointers need
 * Open() first.
 */
#pragma once

#include "balance/BattleWavesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleSlot.h"
#include "battle/EnemyPositionContainer.h"
#include "battle/EntityHitPoints.h"
#include "battle/harness/BattleHarness.h"
#include "buffs/BuffAddingController.h"
#include "camera/CameraMoveArea.h"
#include "camera/CameraMoveAreaDirectTransitionHolder.h"
#include "camera/CameraMoveController.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "location/waves/BattleController.h"
#include "location/waves/IFlyingResources.h"
#include "merge/MergeCell.h"
#include "merge/MergeEntityState.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeGridViewController.h"
#include "merge/MergeSlot.h"
#include "merge/templates/MergeBoardTemplates.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "services/analytics/IWaveAnalytics.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>
#include <unistd.h>
#include <utility>
#include <vector>

namespace BattleControllerTest {

using Game::Balance::EntityType;
using Game::Battle::BattleEntity;
using Game::Location::Waves::BattleController;
using Game::Progress::LocationState;
using Game::Progress::ProgressSlot;

/// Level 1 of both kinds stands still and deals no damage, so nothing dies unless a test kills it; the
/// level 2 spider runs and hits hard enough to win a wave by itself.
inline const char* const TestEntities =
    "Collection\tLevel\tShape\tShape offset X\tShape offset Z\tBase Price\tReward\tSpeed\tHP\tAttack\tAttack "
    "Rate\tAttack Type\tAbility Type\tAttack Range\tSplash Radius\tDamage Type\tPhysical resist\tMagic "
    "resist\tAbility Power\tAbility Cooldown\tAbility Radius\tAbility Cast Range\tPower\n"
    "Spider\t1\tunit_1x1\t0\t0\tcoin=10\t\t0\t100\t0\t1\tMelee\tNone\t0."
    "5\t0\tPhysicalNormal\t0\t0\t0\t0\t0\t0\t1\n"
    "Spider\t2\tunit_1x1\t0\t0\tcoin=20\t\t8\t5000\t1000\t0.5\tMelee\tNone\t1."
    "5\t0\tPhysicalNormal\t0\t0\t0\t0\t0\t0\t"
    "9\n"
    "Skeleton\t1\t\t0\t0\t\tcoin=5, "
    "gem=2\t0\t50\t0\t1\tMelee\tNone\t0.5\t0\tPhysicalNormal\t0\t0\t0\t0\t0\t0\t1\n";

/// Location 1: three waves whose special rewards tell them apart; wave 2 has a row that sends nobody.
/// Location 2: one wave with rows the spawn must skip.
inline const char* const TestWaves = "Location\tWave\tCollection\tLevel\tCount\tReward\tSpecialReward\n"
                                     "1\t1\tSkeleton\t1\t2\tcoin=20\tstar=1\n"
                                     "\t2\tSkeleton\t1\t1\tcoin=30\tstar=2\n"
                                     "\t\tSkeleton\t1\t0\t\t\n"
                                     "\t3\tSkeleton\t1\t1\tcoin=40\tstar=3\n"
                                     "2\t1\tDragon\t1\t1\tcoin=20\tstar=1\n"
                                     "\t\tskeleton\t1\t1\t\t\n"
                                     "\t\tSpider\t1\t1\t\t\n"
                                     "\t\tSkeleton\t1\t1\t\t\n";

inline const char* const TestBuffs = "Type\tDesc\tValue 1\tValue 2\tValue 3\tValue 4\n"
                                     "Shield\t\t0.5\t4\t0\t0\n";

// Keeps the calls in the order they arrive, so back() is the latest report and a whole call can be
// compared as one tuple.
class RecordingAnalytics final : public Game::Services::IWaveAnalytics {
public:
    enum class Kind { Started, Completed, Failed };
    using Call = std::tuple<Kind, int, int, bool>;

    void LogWaveStarted(int wave, int attempts, bool tutorial) override {
        calls.emplace_back(Kind::Started, wave, attempts, tutorial);
    }
    void LogWaveCompleted(int wave, int attempts, bool tutorial) override {
        calls.emplace_back(Kind::Completed, wave, attempts, tutorial);
    }
    void LogWaveFailed(int wave, int attempts, bool tutorial) override {
        calls.emplace_back(Kind::Failed, wave, attempts, tutorial);
    }

    std::vector<Call> calls;
};

// Puts both sorts of fly-out into one list, in call order, so a test can check the count and the
// order of rewards together.
class RecordingFlyingResources final : public Game::Location::Waves::IFlyingResources {
public:
    struct Flight {
        std::string id;
        float amount;
        Engine::Vector3 from;
    };

    void ShowFlyingResource(const std::string& id, float amount, Engine::Vector3 worldFrom) override {
        flights.push_back({id, amount, worldFrom});
    }
    void ShowFlyingResourceFromScreen(const std::string& id, float amount,
                                      Engine::Vector2 screenFrom) override {
        // The screen point is stored with z = 0 and nothing marks it as a screen point, so a
        // reader of from has to know which call made the entry.
        flights.push_back({id, amount, {screenFrom.x, screenFrom.y, 0.0f}});
    }

    std::vector<Flight> flights;
};

/// The location pieces the battle controller works with: the harness arena (navigation surface, battle
/// area, spawn ring) and its entity scope, and above it a scope with the storage, the real board view and
/// units controller, resources, camera with a battle area, buff adding, recording analytics and fly-outs,
/// and the controller itself. Arrange the saved board, then Open().
class BattleControllerFixture : public ::testing::Test {
protected:
    // One frame is 0.02 s, so 50 frames make a second; the harness and the step helpers share this
    // value.
    static constexpr float Frame = 0.02f;
    static constexpr int BoardWidth = 5;
    static constexpr int BoardHeight = 4;

    // Static because it runs in the constructor's initializer list, before the members declared
    // after the harness exist.
    static Game::Battle::BattleHarness::Options HarnessOptions() {
        Game::Battle::BattleHarness::Options options;
        options.entitiesTable = TestEntities;
        options.buffsTable = TestBuffs;
        options.frameSeconds = Frame;
        return options;
    }

    // Stops short of building the scene, so that a test can still change saved units, progress or
    // balance tables before Open() reads them.
    BattleControllerFixture() : harness(std::make_unique<Game::Battle::BattleHarness>(HarnessOptions())) {
        // The same 2 by 2 size is given to the board's cellSize in Open(); change both together.
        Game::Merge::MergeBoardTemplates::RegisterAll({2.0f, 2.0f});
        auto waves = std::make_shared<Game::Balance::BattleWavesInfo>();
        waves->LoadStoredRows(TestWaves, "waves.tsv", nullptr);
        // Joins the list that the harness balance already holds, so a test can take this table out
        // again through the same list.
        harness->balance().tables.push_back(waves);
        // The slots are added between InitBegin and InitEnd, and Board() and Progress() fetch them
        // from here. The distributor writes under the temporary folder, which keeps test saves
        // apart.
        storage.InitBegin()
            .AddSlot<Game::Economy::EconomySlot>()
            .AddSlot<Game::Merge::MergeSlot>()
            .AddSlot<Game::Battle::BattleSlot>()
            .AddSlot<ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
        // Unlocks 5 x 4 = 20 cells without a buff, so units can be saved or spawned at X 0 to 4
        // and Z 0 to 3.
        for (int x = 0; x < BoardWidth; ++x) {
            for (int z = 0; z < BoardHeight; ++z) {
                Board().UnlockCell(x, z, Game::Buffs::EntityBuffType::None);
            }
        }
    }

    // Tears down from the users to what they use: scene objects first, while the scope that
    // injected them still exists, then the scope, then the resources registered in it. The harness
    // is a member and goes after this body, so its scene is still there to be emptied.
    ~BattleControllerFixture() override {
        Engine::Scene& scene = harness->runtime().sceneManager().activeScene();
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            Engine::DestroyImmediate(root);
        }
        // Both pointers are null when a test ends without having called Open().
        if (scope) {
            scope->Dispose();
        }
        if (resources) {
            resources->Dispose();
        }
    }

    /// Builds the board, the camera and the location scope, then runs the frame in which the board starts.
    void Open() {
        Engine::GameObject& boardObject = Engine::GameObject::Create("MergeBoard");
        board = &boardObject.AddComponent<Game::Merge::MergeGridViewController>();
        board->width = BoardWidth;
        board->height = BoardHeight;
        board->cellSize = {2.0f, 2.0f};
        board->mergeCellPrefab = Game::Merge::MergeBoardTemplates::MergeCellView;
        board->mergeCellHighlightPrefab = Game::Merge::MergeBoardTemplates::MergeCellHighlightView;

        Engine::GameObject& cameraObject = Engine::GameObject::Create("Camera");
        cameraObject.transform().SetPosition({0.0f, 20.0f, -20.0f});
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // The battle view is where the camera already stands, so the glides leave it in place.
        Engine::GameObject& battleView = Engine::GameObject::Create("BattleView");
        battleView.transform().SetPosition(cameraObject.transform().position());
        auto& area = battleView.AddComponent<Game::Camera::CameraMoveArea>();
        area.areaType = Game::Camera::CameraMoveAreaType::Battle;
        area.areaCameraPlace = &battleView.transform();
        auto& battleGlide = battleView.AddComponent<Game::Camera::CameraMoveAreaDirectTransitionHolder>();
        // Short enough to end within 5 frames of 0.02 s.
        battleGlide.movementDuration = 0.1f;

        // Created before the scope because the registration below dereferences it; the fixture
        // stays its owner and disposes of it after the scope.
        resources = std::make_unique<Game::Economy::ResourcesController>(storage, harness->balance());
        resources->Initialize();

        // A child of the harness scope, so the battle controller can be given both the harness's
        // battle services and the location pieces registered here. Storage, resources and the two
        // recorders are passed as existing instances, which lets a test inspect the same objects
        // the controller uses.
        scope = harness->scope().CreateChild([this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(storage);
            builder.RegisterInstance(*resources);
            builder.RegisterComponent(*camera);
            builder.Register<Game::Camera::CameraMoveController>().AsSelf();
            builder.RegisterComponent(harness->spawnRing());
            builder.Register<Game::Buffs::BuffAddingController>();
            builder.RegisterComponent(board).AsImplementedInterfaces().AsSelf();
            builder.Register<Game::Merge::MergeGridUnitsController>().AsImplementedInterfaces().AsSelf();
            builder.RegisterInstance<Game::Services::IWaveAnalytics>(analytics);
            builder.RegisterInstance<Game::Location::Waves::IFlyingResources>(flying);
            builder.Register<BattleController>().AsImplementedInterfaces().AsSelf();
        });
        // The board object was made before the scope existed, so it gets its dependencies here,
        // ahead of the Step() in which it starts.
        scope->InjectGameObject(boardObject);
        auto& cameraMove = scope->Resolve<Game::Camera::CameraMoveController>();
        cameraMove.AddCameraDirectTransitionHolder(battleGlide); // the scene registers it as it wakes
        battle = &scope->Resolve<BattleController>();
        units = &scope->Resolve<Game::Merge::MergeGridUnitsController>();
        // The listeners are attached before the first frame, so events raised while the board
        // starts are recorded as well. A test that wants only later events clears the vector
        // first.
        scope->Resolve<Game::Camera::CameraMoveController>().OnCameraMoveAreaTypeChangedEvent.AddListener(
            [this](const Game::Camera::CameraMoveAreaType& type) { cameraTargets.push_back(type); });
        battle->OnEnemiesChangedEvent.AddListener(
            [this](const int& alive, const int& spawned) { enemiesChanged.emplace_back(alive, spawned); });
        battle->OnBattleEndEvent.AddListener([this](const bool& win) { battleEnds.push_back(win); });
        battle->OnWaveBattleEndEvent.AddListener(
            [this](const bool& win, const int& wave) { waveEnds.emplace_back(win, wave); });
        battle->OnShowBattleResultEvent.AddListener([this](const bool& win) { results.push_back(win); });
        Step();
    }

    /// A saved unit record, rebuilt on the board when it opens.
    void SaveUnit(EntityType type, int level, int x, int z) {
        Board().Entities.Add(
            std::make_shared<Game::Merge::MergeEntityState>(Game::Balance::ToString(type), level, x, z));
    }

    void Step(int frames = 1) { harness->runtime().StepFrames(frames, Frame); }
    void StepSeconds(double seconds) { harness->runtime().StepSeconds(seconds, Frame); }

    /// Starts the death of every listed entity that still exists.
    static void Kill(const std::vector<BattleEntity*>& entities) {
        for (BattleEntity* entity : entities) {
            if (entity != nullptr) {
                // A million points is far above the largest HP in the test table, 5000, so one hit
                // is enough. The death only starts here; frames have to run before it ends.
                entity->HitPoints()->Damage(1.0e6f);
            }
        }
    }
    /// Long enough for every death started now to finish (deaths take 1 s of game time).
    void LetDeathsFinish() { StepSeconds(1.2); }

    /// Starts the current wave and wins it by killing every enemy.
    void WinWave() {
        battle->StartWave();
        Kill(battle->Enemies());
        LetDeathsFinish();
    }

    Game::Merge::MergeSlot& Board() { return *storage.Get<Game::Merge::MergeSlot>(); }
    ProgressSlot& Progress() { return *storage.Get<ProgressSlot>(); }
    double Resource(const std::string& id) const { return resources->GetResource(id); }

    // Returns null both for a cell that does not exist and for an empty one, so a null result
    // alone does not prove that the cell is there.
    BattleEntity* UnitAt(int x, int z) const {
        Game::Merge::MergeCell* cell = board->GetCell(x, z);
        return cell == nullptr ? nullptr : cell->CellObject();
    }

    // Declared before the harness, so it is capturing while the harness is built and is destroyed
    // after it.
    TestSupport::LogCapture log;
    std::unique_ptr<Game::Battle::BattleHarness> harness;
    TestSupport::TempFolder folder;
    Game::Persistence::Storage storage;
    std::unique_ptr<Game::Economy::ResourcesController> resources;
    // The recorders are declared before the scope and therefore outlive it, as the scope is handed
    // these very objects.
    RecordingAnalytics analytics;
    RecordingFlyingResources flying;
    std::shared_ptr<Engine::DI::Container> scope;
    // Borrowed pointers set by Open(): the board and camera belong to scene objects, the two
    // controllers come from the scope.
    Game::Merge::MergeGridViewController* board = nullptr;
    Engine::Camera* camera = nullptr;
    BattleController* battle = nullptr;
    Game::Merge::MergeGridUnitsController* units = nullptr;

    std::vector<Game::Camera::CameraMoveAreaType> cameraTargets;
    // Each entry is (alive, spawned): one of two enemies dead reads (1, 2).
    std::vector<std::pair<int, int>> enemiesChanged;
    std::vector<bool> battleEnds;
    // Each entry is (won, wave number), with waves counted from 1 while the saved CurrentWave
    // counts from 0.
    std::vector<std::pair<bool, int>> waveEnds;
    std::vector<bool> results;
};

} // namespace BattleControllerTest
