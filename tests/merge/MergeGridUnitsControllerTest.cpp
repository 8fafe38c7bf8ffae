/*
 * Checks how the units controller changes a board: spawning, merging, rebuilding from the save,
 * limiting the party size and handing the units over. Most tests write saved cells and units, open
 * the board, call the controller, and then compare cells, counters and saved records, which must
 * agree. The party limit tests also store an upgrade level and a limit table before opening,
 * because the limit is checked straight after the start. The parameterised suites run one test
 * body over several boards or tables.
 */
#include "MergeBoardFixture.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"

#include <fmt/format.h>

namespace MergeTest {
namespace {

using Engine::LogType;

// One board size and the cells that successive spawns must take, as (x, z) in spawn order.
struct PlacementCase {
    int width;
    int height;
    std::vector<std::pair<int, int>> expected;
};

class PlacementOrderTest : public MergeBoardFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(PlacementOrderTest, NewUnitsFillRowsFromTheTopOutwardsFromTheMiddle) {
    const PlacementCase& test = GetParam();
    // Raises the limit to 30; at the default of five the sixth of the seven spawns would be
    // refused.
    SetMergeLimitTable("0\t30\n");
    OpenAllCellsInSave(test.width, test.height);
    Open(test.width, test.height);

    for (std::size_t i = 0; i < test.expected.size(); ++i) {
        ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, MergeGridUnitsController::SpawnLevel)) << i;
    }

    // The saved list grows in spawn order, so this single comparison proves both the cells and
    // their sequence.
    EXPECT_EQ(Records(), test.expected);
    for (const auto& [x, z] : test.expected) {
        EXPECT_NE(UnitAt(x, z), nullptr) << x << "," << z;
    }
    EXPECT_EQ(units->UnitsCount().Value(), static_cast<int>(test.expected.size()));
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), static_cast<int>(test.expected.size()));
}

// The start column is width / 2 in whole numbers: 2 for width 5 and 3 for width 6. From there the
// order alternates left and right, left first, as in 3, 2, 4, 1, 5, 0. The seventh unit of each
// case shows where the next row down begins.
INSTANTIATE_TEST_SUITE_P(
    Boards, PlacementOrderTest,
    ::testing::Values(PlacementCase{5, 4, {{2, 3}, {1, 3}, {3, 3}, {0, 3}, {4, 3}, {2, 2}, {1, 2}}},
                      PlacementCase{6, 2, {{3, 1}, {2, 1}, {4, 1}, {1, 1}, {5, 1}, {0, 1}, {3, 0}}}));

// With 20 open cells and no upgrade table, space is not what stops the sixth unit; the default
// limit of five is. The refused spawn must leave both the save and the counter as they were.
TEST_F(MergeBoardFixture, AFullPartyGetsNoNewUnit) {
    OpenAllCellsInSave();
    Open();
    ASSERT_EQ(units->MaxUnitCount().Value(), MergeGridUnitsController::DefaultMaxUnitCount);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
    }

    EXPECT_FALSE(units->TrySpawnUnit(EntityType::Spider, 1));
    EXPECT_EQ(Slot().Entities.Count(), 5);
    EXPECT_EQ(units->UnitsCount().Value(), 5);
}

// The spider in column 3 blocks the first candidate, column 2, because an archer there would also
// need column 3. The next candidate, column 1, has column 2 free beside it.
TEST_F(MergeBoardFixture, AWideUnitGoesWhereItsNeighbourIsFreeTooAndIsCutAtTheEdge) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 3, 3));
    Open();

    ASSERT_TRUE(units->TrySpawnUnit(EntityType::SkeletonArcher, 1));

    BattleEntity* archer = UnitAt(1, 3);
    ASSERT_NE(archer, nullptr);
    EXPECT_EQ(archer->Type(), EntityType::SkeletonArcher);
    EXPECT_EQ(UnitAt(2, 3), archer);
    // The record stores just the root cell, not the second cell covered.
    EXPECT_EQ(Records().back(), std::make_pair(1, 3));
    // The body stands over the middle of its two cells: root centre x −2 plus half a cell.
    EXPECT_FLOAT_EQ(archer->transform().position().x, -1.0f);
    EXPECT_EQ(board->UnitsOnBoardCount(), 2);
}

// The archer's second cell would be column 5, which a board of width 5 does not have, so that part
// of the footprint is dropped and does not block the placement.
TEST_F(MergeBoardFixture, AWideUnitInTheLastColumnCoversOneCell) {
    Slot().UnlockCell(4, 3, Game::Buffs::EntityBuffType::None);
    Open();

    ASSERT_TRUE(units->TrySpawnUnit(EntityType::SkeletonArcher, 1));

    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{4, 3}}));
    EXPECT_NE(UnitAt(4, 3), nullptr);
    EXPECT_EQ(UnitAt(3, 3), nullptr);
    EXPECT_EQ(board->UnitsOnBoardCount(), 1);
}

TEST_F(MergeBoardFixture, MergingTwoLevelOneUnitsLeavesOneLevelTwoUnitWhereTheTargetStood) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 2, 3));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 1, 3));
    Open();
    ASSERT_EQ(units->UnitsCount().Value(), 2);
    std::vector<BattleEntity*> put;
    board->OnEntityPutToCellEvent.AddListener([&](BattleEntity* const& unit) { put.push_back(unit); });

    // Imitates a drag: taking the unit clears its cell and reports the root it stood on, which the
    // merge call then needs along with the target cell.
    MergeCell* draggedRoot = nullptr;
    BattleEntity* dragged = MergeGridUnitsController::TryTakeUnitFromCell(board->GetCell(1, 3), draggedRoot);
    ASSERT_NE(dragged, nullptr);
    ASSERT_TRUE(units->TryMergeUnitWithCellUnit(dragged, board->GetCell(2, 3), draggedRoot));

    BattleEntity* merged = UnitAt(2, 3);
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->Level(), 2);
    // A merge announces one placement, that of the new unit.
    EXPECT_EQ(put, std::vector<BattleEntity*>{merged});
    EXPECT_EQ(UnitAt(1, 3), nullptr);
    EXPECT_EQ(units->UnitsCount().Value(), 1);
    // A merge lowers the number of units present but not the number spawned.
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 2);
    ASSERT_EQ(Slot().Entities.Count(), 1);
    const MergeEntityState& record = *Slot().Entities[0];
    EXPECT_EQ(record.Id(), "Spider");
    EXPECT_EQ(record.Level.Value(), 2);
    EXPECT_EQ(std::make_pair(record.X, record.Y), std::make_pair(2, 3));
    // The entity list is read after one more frame, which gives the merged units time to leave it.
    runtime.Step(Frame);
    EXPECT_EQ(scopeEntities().Count(), 1);
    EXPECT_EQ(board->UnitsOnBoardCount(), 1);
}

// The test table has no level 3 row for spiders, so two level 2 units have nothing to become. The
// target keeps its cell, and no counter or record changes.
TEST_F(MergeBoardFixture, MergingUnitsOfTheHighestLevelIsRefusedBeforeAnythingMoves) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 2, 2, 3));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 2, 1, 3));
    Open();
    BattleEntity* target = UnitAt(2, 3);

    MergeCell* draggedRoot = nullptr;
    BattleEntity* dragged = MergeGridUnitsController::TryTakeUnitFromCell(board->GetCell(1, 3), draggedRoot);
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(units->TryMergeUnitWithCellUnit(dragged, board->GetCell(2, 3), draggedRoot));

    EXPECT_EQ(UnitAt(2, 3), target);
    // The dragged unit's record is still at (1, 3): taking a unit off its cell does not touch the
    // save, so a refused merge has nothing to restore there.
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{2, 3}, {1, 3}}));
    EXPECT_EQ(units->UnitsCount().Value(), 2);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 2);
    runtime.Step(Frame);
    EXPECT_EQ(scopeEntities().Count(), 2);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// One record names a kind that does not exist, one lies outside the 5 by 4 board, and the last is
// good. A bad record must neither stop the later ones from loading nor be deleted from the save.
TEST_F(MergeBoardFixture, SavedRecordsThatCannotBeRebuiltAreLoggedAndKept) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Dragon", 1, 2, 3));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 9, 9));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 1, 3));
    Open();
    const std::string unknown = "CreateUnitsFromSave. Unit type 'Dragon' is unknown.";
    const std::string misplaced = "CreateUnitsFromSave. Fail to place unit in cell x = '9', z = '9'.";
    EXPECT_TRUE(log.Contains(LogType::Error, unknown));
    EXPECT_TRUE(log.Contains(LogType::Error, misplaced));
    EXPECT_EQ(UnitAt(2, 3), nullptr);
    EXPECT_NE(UnitAt(1, 3), nullptr);
    EXPECT_EQ(units->UnitsCount().Value(), 1);

    // The board is emptied first so that the good spider's cell is free again for the second
    // rebuild.
    units->GetUnits();
    units->CreateUnitsFromSave();

    // A second copy of the message proves that the unknown record was kept and tried again.
    EXPECT_EQ(std::count_if(log.entries.begin(), log.entries.end(),
                            [&](const Engine::LogEntry& entry) { return entry.message == unknown; }),
              2);
    EXPECT_EQ(Slot().Entities.Count(), 3);
    EXPECT_EQ(Slot().Entities[0]->Id(), "Dragon");
}

// A saved merge limit level, the table it is looked up in, and the party size that must result.
struct LimitCase {
    const char* table; ///< merge limit rows, or nullptr for no upgrade table
    int level;
    int expected;
};

class PartyLimitTest : public MergeBoardFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PartyLimitTest, TheLimitIsTheUpgradeValueRoundedHalfToEven) {
    const LimitCase& test = GetParam();
    if (test.table != nullptr) {
        SetMergeLimitTable(test.table);
    }
    // The level has to be stored before the board opens, since the limit is compared right after
    // the first frame.
    storage.Get<Game::Battle::BattleSlot>()->EntityUpgrades.Set(
        4, std::make_shared<Game::Reactive::ReactiveValue<int>>(test.level));
    Open();
    EXPECT_EQ(units->MaxUnitCount().Value(), test.expected);
}

// 6.5 gives 6 and 7.5 gives 8, because a half goes to the even neighbour, while 4.4 just rounds
// down to 4. Level 7 in a two-row table uses the last row. Level -1 and a missing table both give
// the default of five.
INSTANTIATE_TEST_SUITE_P(Tables, PartyLimitTest,
                         ::testing::Values(LimitCase{"0\t6.5\n", 0, 6}, LimitCase{"0\t7.5\n", 0, 8},
                                           LimitCase{"0\t3\n30\t4.4\n", 1, 4},
                                           LimitCase{"0\t3\n30\t4\n", 7, 4}, LimitCase{"0\t3\n", -1, 5},
                                           LimitCase{nullptr, 0, 5}));

// A damaged saved level, with the level and the coins expected after one attempt to buy an
// upgrade.
struct DamagedLevelCase {
    const char* table; ///< merge limit rows
    int level;         ///< the saved level, below -1
    int levelAfterUpgrade;
    double coinsAfterUpgrade;
};

/// The purse of the test; a base of the fixture below, so it outlives the board's scope.
struct Purse {
    // The two members above the controller are passed to its constructor, so they must stay
    // declared before it.
    Game::Economy::EconomySlot economy;
    Game::Balance::BalanceContainer noTables;
    Game::Economy::ResourcesController resources{economy, noTables};
};

class DamagedMergeLimitLevelTest : public Purse,
                                   public MergeBoardFixture,
                                   public ::testing::WithParamInterface<DamagedLevelCase> {};

// A saved level below -1 must not reach past the start of the upgrade list: it counts as no level bought.
TEST_P(DamagedMergeLimitLevelTest, CountsAsNoLevelBought) {
    const DamagedLevelCase& test = GetParam();
    SetMergeLimitTable(test.table);
    resources.Initialize();
    economy.SetResource("coin", 100);
    // Upgrading costs coins, so this scope also needs the resources controller; the callback runs
    // while the board is being opened.
    extraRegistrations = [this](Engine::DI::ContainerBuilder& builder) {
        builder.RegisterInstance(resources);
    };
    // The test keeps its own pointer to the level so that it can see the value the controller
    // writes back.
    auto level = std::make_shared<Game::Reactive::ReactiveValue<int>>(test.level);
    storage.Get<Game::Battle::BattleSlot>()->EntityUpgrades.Set(4, level);
    Open();

    EXPECT_EQ(units->MaxUnitCount().Value(), MergeGridUnitsController::DefaultMaxUnitCount);
    // A level that is expected to change means the purchase must succeed; equal values mean it
    // must be refused.
    EXPECT_EQ(units->HasEnoughResourcesForUpgrade(), test.levelAfterUpgrade != test.level);
    EXPECT_EQ(units->TryUpgradeMergeLimit(), test.levelAfterUpgrade != test.level);
    EXPECT_EQ(level->Value(), test.levelAfterUpgrade);
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), test.coinsAfterUpgrade);
}

// From -2 or -1000 the first purchase leads to level 0 at the price of the first row, so 100 coins
// become 90. The empty table offers nothing to buy, so level -5 and the 100 coins stay.
INSTANTIATE_TEST_SUITE_P(Levels, DamagedMergeLimitLevelTest,
                         ::testing::Values(DamagedLevelCase{"10\t8\n30\t9\n", -2, 0, 90.0},
                                           DamagedLevelCase{"10\t8\n30\t9\n", -1000, 0, 90.0},
                                           DamagedLevelCase{"", -5, -5, 100.0}));

// Handing over the units clears the board and the current count but leaves the saved records, from
// which the board can be rebuilt. The archer covers two cells, yet must appear once among the
// three units returned.
TEST_F(MergeBoardFixture, GetUnitsEmptiesTheBoardAndResetZeroesTheCounters) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("SkeletonArcher", 1, 0, 0));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 2, 3));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 4, 3));
    Open();
    ASSERT_EQ(units->UnitsCount().Value(), 3);
    int resets = 0;
    units->OnResetUnitsCountEvent().AddListener([&] { ++resets; });

    const std::vector<BattleEntity*> fighters = units->GetUnits();

    ASSERT_EQ(fighters.size(), 3u);
    EXPECT_EQ(fighters[0]->Type(), EntityType::SkeletonArcher);
    for (MergeCell* cell : board->Cells()) {
        EXPECT_TRUE(cell->IsFree()) << cell->X() << "," << cell->Z();
    }
    EXPECT_EQ(board->UnitsOnBoardCount(), 0);
    EXPECT_EQ(units->UnitsCount().Value(), 0);

    // The current count is already zero here; the reset is what must clear the spawned count, and
    // it raises its event once.
    units->ResetUnitsCount();
    EXPECT_EQ(units->UnitsCount().Value(), 0);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(Slot().Entities.Count(), 3);
}

} // namespace
} // namespace MergeTest
