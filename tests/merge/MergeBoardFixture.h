/*
 * Sets up a small working merge board for tests: a fixed random seed, hand-written balance tables,
 * save storage in a temporary folder, and a scope joining the board view, the units controller and
 * the battle's entity list. A test edits the save records and tables first, because opening the
 * board builds the scope and steps the frame in which the controller starts from them. The test
 * then drives the controller and compares three views of the result: the board cells, the saved
 * records and the live entities. Teardown takes the scene apart while the scope still exists.
 */
#pragma once

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleSlot.h"
#include "battle/templates/BattleTemplates.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "merge/MergeCell.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeGridViewController.h"
#include "merge/MergeSlot.h"
#include "merge/ShapeInfo.h"
#include "merge/ShapeInfoShapeSource.h"
#include "merge/templates/MergeBoardTemplates.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace MergeTest {

using Game::Balance::EntityType;
using Game::Battle::BattleEntity;
using Game::Merge::MergeCell;
using Game::Merge::MergeEntityState;
using Game::Merge::MergeGridUnitsController;
using Game::Merge::MergeGridViewController;
using Game::Merge::MergeSlot;

/// Spiders stand on one cell and stop at level 2; archers cover their cell and the right neighbour; the
/// assassin's footprint is missing from the shape table.
inline const char* const TestEntities =
    "Collection\tLevel\tShape\tShape offset X\tShape offset Z\tBase Price\tReward\tSpeed\tHP\tAttack\tAttack "
    "Rate\tAttack Type\tAbility Type\tAttack Range\tSplash Radius\tDamage Type\tPhysical resist\tMagic "
    "resist\tAbility Power\tAbility Cooldown\tAbility Radius\tAbility Cast Range\tPower\n"
    "Spider\t1\tunit_1x1\t0\t0\tcoin=10\t\t3.5\t80\t10\t1\tMelee\tNone\t1.2\t0\tPhysicalNormal\t0."
    "15\t0\t0\t0\t0\t0\t40\n"
    "Spider\t2\tunit_1x1\t0\t0\tcoin=20\t\t3.5\t144\t18\t1\tMelee\tNone\t1.2\t0\tPhysicalNormal\t0."
    "15\t0\t0\t0\t0\t0\t130\n"
    "SkeletonArcher\t1\tunit_2x1\t0.5\t0\tcoin=15\t\t3\t45\t11\t1.2\tRange\tNone\t6\t0\tPhysicalNormal\t0."
    "05\t0\t0\t0\t0\t0\t21\n"
    "SkeletonArcher\t2\tunit_2x1\t0.5\t0\tcoin=30\t\t3\t81\t19.8\t1.2\tRange\tNone\t6\t0\tPhysicalNormal\t0."
    "05\t0\t0\t0\t0\t0\t67\n"
    "Assassin\t1\tunit_unlisted\t0\t0\tcoin=20\t\t3\t40\t12\t1.5\tMelee\tNone\t5\t0\tMagicNormal\t0\t0."
    "1\t0\t0\t0\t0\t30\n";

// A row lists a footprint as X/Z cell offsets from the unit's root cell. unit_2x1 holds (0,0) and
// (1,0), so an archer rooted in column 1 also covers column 2. The unit_1x1 row simply ends early,
// without X2 and Z2.
inline const char* const TestShapes = "Id\tX1\tZ1\tX2\tZ2\n"
                                      "unit_1x1\t0\t0\n"
                                      "unit_2x1\t0\t0\t1\t0\n";

/// The real board view and units controller in one scope with the battle's entity controller, the
/// entity templates and test tables. Arrange the saved board, then Open() starts the controller.
class MergeBoardFixture : public ::testing::Test {
protected:
    static constexpr float Frame = 0.02f;

    MergeBoardFixture() {
        // A fixed seed starts each test from the same random sequence, so a failing run can be
        // repeated.
        Engine::Random::InitState(1);
        Game::Battle::BattleTemplates::RegisterAll();
        // Must agree with the cell size OpenWith gives the board; the world positions the tests
        // expect are worked out from cells 2 units wide.
        Game::Merge::MergeBoardTemplates::RegisterAll({2.0f, 2.0f});
        auto entityTable = std::make_shared<Game::Balance::BattleEntitiesInfo>();
        entityTable->LoadStoredRows(TestEntities, "entities.tsv", nullptr);
        auto shapes = std::make_shared<Game::Merge::ShapeInfo>();
        shapes->LoadStoredRows(TestShapes, "shapes.tsv", nullptr);
        // The container is shared by pointer, so a test can still push another table, as
        // SetMergeLimitTable does, before the scope is built.
        balance->tables = {entityTable, shapes, Game::Battle::BattleTemplates::CreateObjectsContainer()};
        // The slots are added between InitBegin and InitEnd, and their files go below this
        // fixture's own temporary folder.
        storage.InitBegin()
            .AddSlot<MergeSlot>()
            .AddSlot<Game::Battle::BattleSlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
    }

    ~MergeBoardFixture() override {
        // The scene was given a plain pointer to the scope, so it is cleared before the scope goes
        // away.
        runtime.sceneManager().activeScene().SetObjectInjector(nullptr);
        // Components may still use injected services while they are torn down, so the objects are
        // destroyed before the scope is disposed.
        for (Engine::GameObject* root : runtime.sceneManager().activeScene().GetRootGameObjects()) {
            Engine::DestroyImmediate(root);
        }
        // The scope is null when a test never opened the board.
        if (scope) {
            scope->Dispose();
        }
    }

    /// Builds the board of that size and the scope, then runs the frame in which the controller starts.
    void Open(int width = 5, int height = 4) { OpenWith({}, width, height); }

    /// As Open, with `arrange` run on the new board before the scope is built.
    void OpenWith(const std::function<void()>& arrange, int width = 5, int height = 4) {
        Engine::GameObject& object = Engine::GameObject::Create("MergeBoard");
        board = &object.AddComponent<MergeGridViewController>();
        board->width = width;
        board->height = height;
        board->cellSize = {2.0f, 2.0f};
        board->mergeCellPrefab = Game::Merge::MergeBoardTemplates::MergeCellView;
        board->mergeCellHighlightPrefab = Game::Merge::MergeBoardTemplates::MergeCellHighlightView;
        // Runs once the board exists but before it is injected or started, which is the moment to
        // set its designer fields, such as shopArea.
        if (arrange) {
            arrange();
        }

        Engine::DI::ContainerBuilder builder;
        builder.RegisterInstance(balance);
        builder.RegisterInstance(storage);
        builder.Register<Game::Battle::BattleEntityController>();
        builder.Register<Game::Merge::ShapeInfoShapeSource>().AsImplementedInterfaces();
        builder.RegisterComponent(board).AsImplementedInterfaces().AsSelf();
        builder.Register<MergeGridUnitsController>().AsImplementedInterfaces().AsSelf();
        // Adds services the default scope lacks, such as a shop or a resources controller; they
        // must be known before Build.
        if (extraRegistrations) {
            extraRegistrations(builder);
        }
        scope = builder.Build();
        runtime.sceneManager().activeScene().SetObjectInjector(scope.get());
        // The board was created before the scene had an injector, so it gets its dependencies
        // here, ahead of the frame that starts the controller.
        scope->InjectGameObject(object);
        units = &scope->Resolve<MergeGridUnitsController>();
        runtime.Step(Frame);
    }

    /// Every board cell of a `width` × `height` board opened through the saved cell records.
    void OpenAllCellsInSave(int width = 5, int height = 4) {
        for (int x = 0; x < width; ++x) {
            for (int z = 0; z < height; ++z) {
                Slot().UnlockCell(x, z, Game::Buffs::EntityBuffType::None);
            }
        }
    }

    /// `mergeLimitRows`: "price\tvalue\n" per level; the other upgrade lines get neutral cells.
    void SetMergeLimitTable(const std::string& mergeLimitRows) {
        std::string text = "Attack price\tAttack multiplier\tAttack Rate price\tAttack Rate multiplier\tHP "
                           "price\tHP multiplier\tMerge limit price\tMerge limit value\n";
        std::size_t start = 0;
        // Each input line becomes a full table row behind three neutral price and multiplier
        // pairs: "30\t4" turns into "0\t1\t0\t1\t0\t1\t30\t4". If the last line has no newline,
        // find returns npos, substr stops at the end of the text and the loop finishes. Empty
        // input gives a table with a header and no rows.
        while (start < mergeLimitRows.size()) {
            const std::size_t end = mergeLimitRows.find('\n', start);
            text += "0\t1\t0\t1\t0\t1\t" + mergeLimitRows.substr(start, end - start) + "\n";
            start = end == std::string::npos ? mergeLimitRows.size() : end + 1;
        }
        auto table = std::make_shared<Game::Economy::UnitStatUpgradesInfo>();
        table->LoadStoredRows(text, "unit_upgrades.tsv", nullptr);
        balance->tables.push_back(table);
    }

    MergeSlot& Slot() { return *storage.Get<MergeSlot>(); }

    Game::Battle::BattleEntityController::EntityList& scopeEntities() {
        return scope->Resolve<Game::Battle::BattleEntityController>().Entities();
    }

    // Null means either that there is no such cell or that it is empty. A wide unit is returned
    // from each cell it covers, so two calls can give the same pointer.
    BattleEntity* UnitAt(int x, int z) const {
        MergeCell* cell = board->GetCell(x, z);
        return cell == nullptr ? nullptr : cell->CellObject();
    }

    // Keeps the order of the saved list, so comparing the result also checks the order in which
    // units were recorded. The second number is the cell's z, stored in the record as Y.
    std::vector<std::pair<int, int>> Records() {
        std::vector<std::pair<int, int>> result;
        for (const auto& record : Slot().Entities) {
            result.emplace_back(record->X, record->Y);
        }
        return result;
    }

    // Declaration order matters, since members are destroyed from the bottom up: the scope goes
    // before the balance and storage it was built from, the storage before the folder it saves
    // into, and the runtime last.
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    TestSupport::TempFolder folder;
    Game::Persistence::Storage storage;
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<Engine::DI::Container> scope;
    // Borrowed pointers, null until the board is opened: the scene owns the board, the scope
    // provides the controller.
    MergeGridViewController* board = nullptr;
    MergeGridUnitsController* units = nullptr;
    std::function<void(Engine::DI::ContainerBuilder&)> extraRegistrations;
};

} // namespace MergeTest
