/*
 * Sets up the part of the location that offers tiles after a wave: the modals controller and the
 * choosing and unlocking controllers run for real, while waves, storage area and board are fakes.
 * The constructor loads the test tables, brings up the storage and registers the window and card
 * templates. A test then sets the wave, the records and perhaps a board, and calls Open, which
 * builds the scope for a given phase and runs its first frame. From there Step moves time on and
 * Cards() reads the open window. The fakes are shared between the fixture and the scope, so a test
 * can change them or read their notes at any time.
 */
#pragma once

#include "FakeBoard.h"
#include "balance/BalanceContainer.h"
#include "balance/BattleWavesInfo.h"
#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "location/tiles/CellsTileCard.h"
#include "location/tiles/ChooseCellsTileModal.h"
#include "location/tiles/ChoosingCellsController.h"
#include "location/tiles/UnlockCellsController.h"
#include "location/tiles/templates/CellsTileTemplates.h"
#include "location/waves/IWaveController.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/MergeSlot.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveValue.h"
#include "support/LogCapture.h"
#include "support/ScopedLocalization.h"
#include "support/TempFolder.h"
#include "ui/Modals/CanvasModal.h"
#include "ui/Modals/ModalsController.h"
#include "ui/Modals/ModalsInfo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace TilesTest {

using Game::Balance::CellOffset;
using Game::Balance::TileShape;
using Game::Buffs::EntityBuffType;
using Game::Progress::LocationState;

/// Shapes, shape rewards, buffs and buff groups of the tests. Every reward group but "mixed" has one
/// entry, so a card tells which reward it came from.
inline const char* const TestShapes = "Id\tX1\tZ1\tX2\tZ2\tX3\tZ3\tX4\tZ4\n"
                                      "tile_1\t0\t0\n"
                                      "tile_line2\t0\t0\t1\t0\n"
                                      "tile_line3\t0\t0\t1\t0\t2\t0\n"
                                      "tile_square\t0\t0\t1\t0\t0\t1\t1\t1\n"
                                      "tile_L\t0\t0\t0\t1\t0\t2\t1\t0\n"
                                      "tile_empty\t\t\n";
// The last three rows are the broken ones: a shape that TestShapes does not have, a shape without
// cells, and a mirroring cell that is neither True nor False. The two L groups differ only in
// mirroring, and mixed weighs its second shape three to one.
inline const char* const TestShapeRewards =
    "Id\tShape 1\tMirroring 1\tWeight 1\tShape 2\tMirroring 2\tWeight 2\n"
    "single\ttile_1\tFalse\t1\n"
    "line2\ttile_line2\tFalse\t1\n"
    "line3\ttile_line3\tFalse\t1\n"
    "square\ttile_square\tFalse\t1\n"
    "mixed\ttile_line2\tFalse\t1\ttile_line3\tFalse\t3\n"
    "mirrorL\ttile_L\tTrue\t1\n"
    "plainL\ttile_L\tFalse\t1\n"
    "unknownShape\tno_such_shape\tFalse\t1\n"
    "emptyShape\ttile_empty\tFalse\t1\n"
    "noEntries\tx\tmaybe\t1\n";
// AttackSpeed has no row, so a card test that uses it passes the description itself.
inline const char* const TestBuffs = "Type\tDesc\tValue 1\tValue 2\tValue 3\tValue 4\n"
                                     "Attack\t+30% attack damage\t1.3\t0\t0\t0\n"
                                     "Armor\t+20% physical resistance\t0.2\t0\t0\t0\n"
                                     "RicochetOrSplash\tShots bounce twice, blows splash\t2\t0.3\t1.5\t0.4\n";
// The plain group gives a tile without a buff, and the long one leads to the buff with the longest
// name and description.
inline const char* const TestBuffGroups = "Id\tBuff 1\tWeight 1\n"
                                          "attack\tAttack\t1\n"
                                          "armor\tArmor\t1\n"
                                          "plain\tNone\t1\n"
                                          "long\tRicochetOrSplash\t1\n";

/// A wave table whose first wave's rewards are the rows' "Shape Reward 1..3" and "Buff Reward 1..3".
inline std::string WaveTable(const std::vector<std::string>& rows) {
    // Each shape reward stands next to its buff reward, so after its first five cells a row has to
    // alternate the two. Without rows the text is the header alone.
    std::string text =
        "Location\tWave\tCollection\tLevel\tCount\tShape Reward 1\tBuff Reward 1\tShape Reward "
        "2\tBuff Reward 2\tShape Reward 3\tBuff Reward 3\n";
    // The line break is added here, so rows are passed without one.
    for (const std::string& row : rows) {
        text += row + "\n";
    }
    return text;
}

/// Hands out the first wave of its table as the wave just won.
class FakeWaveController : public Game::Location::Waves::IWaveController {
public:
    using Interfaces = Engine::DI::Implements<Game::Location::Waves::IWaveController>;

    Game::Reactive::IReadOnlyReactive<int>& Wave() override { return wave; }
    Game::Reactive::IReadOnlyReactive<bool>& IsWaveInProgress() override { return inProgress; }
    int GetWavesCount() const override { return 3; }
    // Reads the table anew on each call, so rows loaded later also count. The result points into
    // the table and is null when the table has no location or its first location has no wave,
    // which stands for no wave won yet.
    const BattleWaveInfo* GetPreviousWave() const override {
        const auto& locations = table.LocationWaves();
        if (locations.empty() || locations[0].Waves().empty()) {
            return nullptr;
        }
        return &locations[0].Waves()[0];
    }
    // Does nothing, so the progress flag changes only when a test sets it.
    void StartWave() override {}

    Game::Balance::BattleWavesInfo table;
    Game::Reactive::ReactiveValue<int> wave{1};
    Game::Reactive::ReactiveValue<bool> inProgress{false};
};

/// Writes down what was asked of the storage area, in order.
class FakeTileStorage : public Game::Merge::IMergeShopTileStorageController {
public:
    using Interfaces = Engine::DI::Implements<Game::Merge::IMergeShopTileStorageController>;

    // There is neither a collider nor a view here, so code that uses this fake has to cope with
    // null for both.
    Engine::BoxCollider* AreaCollider() override { return nullptr; }
    Engine::Transform* TileView() override { return nullptr; }
    Engine::Vector2 CellSize() const override { return {2.0f, 2.0f}; }
    const std::optional<TileShape>& CellsTile() const override { return tile; }
    EntityBuffType CellsBuffType() const override { return buff; }
    void InitStorageArea() override { calls.emplace_back("InitStorageArea"); }
    // Clears the tile but keeps the last buff, so an emptied area is recognized by CellsTile()
    // having no value.
    void DespawnStorageArea() override {
        calls.emplace_back("DespawnStorageArea");
        tile.reset();
    }
    // Keeps its own copy of the shape, so the tile can be checked after the caller's shape is
    // gone.
    void InitCellsTile(const TileShape& cellsTile, EntityBuffType buffType) override {
        calls.emplace_back("InitCellsTile");
        tile = cellsTile;
        buff = buffType;
    }
    // This call and the next leave no entry in the list of calls, so a test cannot look for them
    // there.
    void ResetCellsTilePosition() override {}
    void PlaceCellsTile() override {}

    // Holds the plain method names, oldest first, so a test can compare the whole sequence.
    std::vector<std::string> calls;
    std::optional<TileShape> tile;
    EntityBuffType buff = EntityBuffType::None;
};

/// The location scope as far as tile choosing and unlocking go: the modals controller over canvas modals
/// with the tile choice window, both controllers under their interfaces, a fake wave controller, a
/// fake storage area, a fake board when the test sets one, the test tables and a storage holding the board
/// and progress records.
class CellsTileFixture : public ::testing::Test {
protected:
    using CanvasModalsController = Game::UI::ModalsController<Game::UI::CanvasModal>;
    // Seconds per step; twelve steps make 0.6 s.
    static constexpr float Frame = 0.05f;

    CellsTileFixture() {
        // A fixed seed makes the weighted draws come out the same on every run.
        Engine::Random::InitState(7);
        // The real clock follows the runtime's unscaled time, so waits in real time move with Step
        // and not with the speed of the machine.
        runtime.SetRealClock([this] { return runtime.time().unscaledTime; });
        shapes->LoadStoredRows(TestShapes, "shapes.tsv", nullptr);
        shapeRewards->LoadStoredRows(TestShapeRewards, "shape_rewards.tsv", nullptr);
        buffs->LoadStoredRows(TestBuffs, "buffs.tsv", nullptr);
        // The pictures are no part of the stored rows and are set separately. A test may clear
        // them before Open.
        buffs->buffsSprite = Game::Location::Tiles::CellsTileTemplates::BuffSprites();
        buffRewards->LoadStoredRows(TestBuffGroups, "buff_groups.tsv", nullptr);
        balance->tables = {shapes, shapeRewards, buffs, buffRewards};
        // Saves go to this fixture's own temporary folder, so tests do not find each other's
        // records.
        storage.InitBegin()
            .AddSlot<Game::Merge::MergeSlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, "slot", folder.path))
            .InitEnd();
        // The storage may need some frames to finish loading. The loop stops as soon as it is
        // ready and gives up after ten frames, which is half a second of test time.
        for (int i = 0; i < 10 && !storage.IsInitialized(); ++i) {
            runtime.Step(Frame);
        }

        // The templates have to be registered before the window is looked up by its name below.
        Game::Location::Tiles::CellsTileTemplates::RegisterAll();
        modalsInfo->modalPrefabs.push_back(
            Engine::Templates::Find(Game::Location::Tiles::CellsTileTemplates::ChooseCellsTileModal));
        // Comes after the window was added, so the list is complete when it is enabled.
        modalsInfo->Enable();
    }

    ~CellsTileFixture() override {
        if (scope) {
            // Open windows go first, while the scope that serves them is still there. A test that
            // never called Open has no scope and skips all of this.
            for (Game::UI::IModal* modal : scope->Resolve<CanvasModalsController>().Stack()) {
                Engine::DestroyImmediate(modal->gameObject());
            }
            scope->Dispose();
        }
    }

    /// The first wave's reward rows, as the wave table gives them.
    void SetWave(const std::vector<std::string>& rows) {
        waves->table.LoadStoredRows(WaveTable(rows), "waves.tsv", nullptr);
    }

    /// Builds the scope in phase `state` and runs the frame in which its controllers start.
    void Open(LocationState state) {
        // The phase is written before the scope is built, so the controllers find it when they
        // start.
        Progress().LocationState->SetValue(state);
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(balance);
            builder.RegisterInstance(storage);
            builder.RegisterInstance(modalsInfo);
            // The fakes are registered under their interfaces, so the controllers get them where
            // the game would give them the real ones.
            builder.RegisterInstance(waves).AsImplementedInterfaces();
            builder.RegisterInstance(tileStorage).AsImplementedInterfaces();
            // An empty pointer is not registered at all, so the controllers run without a board
            // instead of receiving a null one.
            if (board) {
                builder.RegisterInstance(board).AsImplementedInterfaces();
            }
            // Also registered as itself, because the destructor and OpenModals resolve it by its
            // concrete type.
            builder.Register<CanvasModalsController>().AsImplementedInterfaces().AsSelf();
            builder.Register<Game::Location::Tiles::UnlockCellsController>().AsImplementedInterfaces();
            builder.Register<Game::Location::Tiles::ChoosingCellsController>().AsImplementedInterfaces();
        });
        Step();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            runtime.Step(Frame);
        }
    }

    // The live record in the storage. It can be changed before Open to prepare a saved state, or
    // read afterwards to check the outcome.
    Game::Progress::ProgressSlot& Progress() { return *storage.Get<Game::Progress::ProgressSlot>(); }
    Game::Merge::MergeSlot& Board() { return *storage.Get<Game::Merge::MergeSlot>(); }
    // Needs the scope, so it may be called only after Open; the same goes for Cards, which builds
    // on it.
    std::vector<Game::UI::IModal*> OpenModals() { return scope->Resolve<CanvasModalsController>().Stack(); }

    /// The cards of the open choice window, in order.
    std::vector<Game::Location::Tiles::CellsTileCard*> Cards() {
        std::vector<Game::Location::Tiles::CellsTileCard*> cards;
        for (Game::UI::IModal* modal : OpenModals()) {
            auto* content = modal->gameObject().GetComponent<Game::Location::Tiles::ChooseCellsTileModal>();
            // Other windows may be in the stack, and a choice window may not have its container
            // yet; both are passed over. With no choice window open the result is empty.
            if (content == nullptr || !content->cardContainer) {
                continue;
            }
            for (Engine::Transform* child : content->cardContainer->children()) {
                // Children of the container that are not cards are left out, so an index here
                // counts cards and not children.
                if (auto* card = child->gameObject().GetComponent<Game::Location::Tiles::CellsTileCard>()) {
                    cards.push_back(card);
                }
            }
        }
        return cards;
    }

    /// The shipped texts, in English.
    TestSupport::ScopedLocalization localization;
    // Declared before the storage and so destroyed after it, which keeps the folder in place for
    // as long as the storage exists.
    TestSupport::TempFolder folder;
    // The scope and the storage are declared further down and so go before the runtime.
    Engine::Runtime runtime;
    std::shared_ptr<Game::Balance::BalanceContainer> balance =
        std::make_shared<Game::Balance::BalanceContainer>();
    std::shared_ptr<Game::Merge::ShapeInfo> shapes = std::make_shared<Game::Merge::ShapeInfo>();
    std::shared_ptr<Game::Merge::WaveShapesRewardInfo> shapeRewards =
        std::make_shared<Game::Merge::WaveShapesRewardInfo>();
    std::shared_ptr<Game::Buffs::BuffsInfo> buffs = std::make_shared<Game::Buffs::BuffsInfo>();
    std::shared_ptr<Game::Buffs::WaveBuffsRewardInfo> buffRewards =
        std::make_shared<Game::Buffs::WaveBuffsRewardInfo>();
    std::shared_ptr<Game::UI::ModalsInfo> modalsInfo = std::make_shared<Game::UI::ModalsInfo>();
    // Shared with the scope, so a test sets the wave through the same object the controllers ask.
    std::shared_ptr<FakeWaveController> waves = std::make_shared<FakeWaveController>();
    std::shared_ptr<FakeTileStorage> tileStorage = std::make_shared<FakeTileStorage>();
    /// Registered when set before Open; without it tiles are offered as drawn.
    std::shared_ptr<FakeBoard> board;
    Game::Persistence::Storage storage;
    // Empty until Open builds it. As the last member it is also the first to be released.
    std::shared_ptr<Engine::DI::Container> scope;
};

} // namespace TilesTest
