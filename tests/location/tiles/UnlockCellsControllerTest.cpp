/*
 * Checks that dropping a tile on merge cells opens all of them or none. Each test puts the
 * location into the phase that waits for cells, passes raw cell pointers to the controller
 * resolved from the scope, and then reads the outcome in several places: the cells, the saved cell
 * states, the location state and the calls recorded by the tile storage. Cells and saved states
 * are separate objects, so a success has to change both.
 */
#include "CellsTileFixture.h"
#include "merge/IUnlockCellsController.h"
#include "merge/MergeCell.h"

#include <gtest/gtest.h>
#include <memory>

namespace TilesTest {
namespace {

using Game::Merge::IUnlockCellsController;
using Game::Merge::MergeCell;

/// Board cells without views: three locked ones in a row and one open one beside them.
class UnlockCellsControllerTest : public CellsTileFixture {
protected:
    // Cell n sits at X = n, Y = 2, so an index used in a test is also the X that the saved state
    // must carry.
    UnlockCellsControllerTest() {
        SetWave({"1\t1\tSkeleton\t1\t2\tsingle\tattack"});
        for (int x = 0; x < 4; ++x) {
            cells.push_back(std::make_unique<MergeCell>(x, 2, Engine::Vector3{}, nullptr, nullptr));
        }
        cells[3]->UnlockCell();
    }

    IUnlockCellsController& Unlock() { return scope->Resolve<IUnlockCellsController>(); }
    // Keeps the order given, which lets a test check the order of saving. Indices must be 0 to 3;
    // the pointers are borrowed from the fixture.
    std::vector<MergeCell*> Cells(std::initializer_list<int> indices) {
        std::vector<MergeCell*> result;
        for (int index : indices) {
            result.push_back(cells[static_cast<std::size_t>(index)].get());
        }
        return result;
    }

    std::vector<std::unique_ptr<MergeCell>> cells;
};

TEST_F(UnlockCellsControllerTest, LockedCellsOpenWithTheBuffAreSavedAndEndThePhase) {
    Open(LocationState::WaitingChoosingCells);
    tileStorage->calls.clear();
    // With the mark cleared here, a dirty board afterwards can only come from the unlock.
    Board().UnsetDirty(0);
    // Passed as 1, 0 so that list order differs from X order; saving sorted by X would put 0 first
    // and fail.
    ASSERT_TRUE(Unlock().TryUnlockCells(Cells({1, 0}), EntityBuffType::Armor));
    for (int index : {0, 1}) {
        EXPECT_TRUE(cells[static_cast<std::size_t>(index)]->IsUnlocked()) << index;
        EXPECT_EQ(cells[static_cast<std::size_t>(index)]->BuffType(), EntityBuffType::Armor) << index;
    }
    EXPECT_FALSE(cells[2]->IsUnlocked());
    ASSERT_EQ(Board().CellStates.Count(), 2);
    EXPECT_EQ(Board().CellStates[0]->X, 1) << "saved in list order";
    EXPECT_EQ(Board().CellStates[1]->X, 0);
    for (const auto& state : Board().CellStates) {
        EXPECT_EQ(state->Y, 2);
        EXPECT_EQ(state->BuffType, EntityBuffType::Armor);
        EXPECT_TRUE(state->IsEnable.Value());
    }
    EXPECT_TRUE(Board().IsDirty(0)) << "written within the next save period";
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::CellsPlaced);
    EXPECT_EQ(tileStorage->calls, (std::vector<std::string>{"DespawnStorageArea"}))
        << "the placed tile leaves the storage area before the call returns";
}

TEST_F(UnlockCellsControllerTest, ATileOverAnOpenCellUnlocksNothing) {
    Open(LocationState::WaitingChoosingCells);
    tileStorage->calls.clear();
    // The locked cell comes first: code that opened cells while still checking would have changed
    // cell 2 before it met the open cell 3.
    EXPECT_FALSE(Unlock().TryUnlockCells(Cells({2, 3}), EntityBuffType::Attack));
    EXPECT_FALSE(cells[2]->IsUnlocked());
    EXPECT_EQ(cells[2]->BuffType(), EntityBuffType::None);
    EXPECT_EQ(cells[3]->BuffType(), EntityBuffType::None);
    EXPECT_EQ(Board().CellStates.Count(), 0);
    EXPECT_EQ(Progress().LocationState->Value(), LocationState::WaitingChoosingCells);
    EXPECT_TRUE(tileStorage->calls.empty());
    // The tile goes back to the storage area and can be dropped again, on locked cells this time.
    EXPECT_TRUE(Unlock().TryUnlockCells(Cells({1, 2}), EntityBuffType::Attack));
}

TEST_F(UnlockCellsControllerTest, AMissingCellRefusesTheWholeTile) {
    Open(LocationState::WaitingChoosingCells);
    TestSupport::LogCapture log;
    std::vector<MergeCell*> withGap = Cells({0});
    withGap.push_back(nullptr);
    EXPECT_FALSE(Unlock().TryUnlockCells(withGap, EntityBuffType::Attack));
    EXPECT_FALSE(cells[0]->IsUnlocked());
    EXPECT_EQ(Board().CellStates.Count(), 0);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(UnlockCellsControllerTest, ACellSavedBeforeIsReopenedWithTheNewBuff) {
    // Leaves a switched-off record for X 0, Y 2. The unlock must reuse it, since a second record
    // would raise the count to 2.
    Board().UnlockCell(0, 2, EntityBuffType::Attack);
    Board().CellStates[0]->IsEnable.SetValue(false);
    Open(LocationState::WaitingChoosingCells);
    ASSERT_TRUE(Unlock().TryUnlockCells(Cells({0}), EntityBuffType::Armor));
    ASSERT_EQ(Board().CellStates.Count(), 1);
    EXPECT_TRUE(Board().CellStates[0]->IsEnable.Value());
    EXPECT_EQ(Board().CellStates[0]->BuffType, EntityBuffType::Armor);
}

} // namespace
} // namespace TilesTest
