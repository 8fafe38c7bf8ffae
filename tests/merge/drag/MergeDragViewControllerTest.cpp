/*
 * Plays whole drag gestures on the board, the shop and the tile storage area and checks where
 * units, save records and tiles end up. A test writes units into the save, opens the areas, and
 * then sends presses, moves and releases that pass from screen points through the event system to
 * the drag controller. Unit drops may move, merge or return the unit, and the board and the saved
 * records must agree afterwards. Tile drops are judged by the calls that reach the fake unlock
 * controller.
 */
#include "battle/EntityShape.h"
#include "merge/shop/MergeShopAreasFixture.h"

#include <algorithm>

namespace MergeTest {
namespace {

using Game::Balance::TileShape;
using Game::Buffs::EntityBuffType;
using State = Game::Merge::MergeCellHighlightView::State;

/// Drags through the real pointer path: screen points of cell centres, as the camera sees them.
class MergeDragTest : public MergeShopAreasFixture {
protected:
    // Puts the unit into the save and not on the board, so it has to be called before OpenAreas
    // for the board to show it.
    void Save(const std::string& kind, int level, int x, int z) {
        Slot().Entities.Add(std::make_shared<MergeEntityState>(kind, level, x, z));
    }

    // Compares kind, level and root cell together. The record's Y holds the board's Z, and a unit
    // of several cells has a record at its root only, so asking for its other cells finds nothing.
    bool HasRecord(const std::string& kind, int level, int x, int z) {
        for (const auto& record : Slot().Entities) {
            if (record->Id() == kind && record->Level.Value() == level && record->X == x && record->Y == z) {
                return true;
            }
        }
        return false;
    }

    // Raised by a listener that a test adds after OpenAreas, because the drag controller is null
    // before.
    int merges = 0;
};

struct PressCase {
    const char* name;
    bool rightNeighbourTaken;
    std::pair<int, int> root; ///< where the archer stands afterwards
};

class PressAndRelease : public MergeDragTest, public ::testing::WithParamInterface<PressCase> {};

// A 2 × 1 archer at (1, 2) covers (1, 2) and (2, 2); pressed and released on its right half, it is rooted
// at the cell under the pointer when its footprint fits there.
TEST_P(PressAndRelease, RootsTheUnitAtTheCellUnderThePointerWhenItFits) {
    Save("SkeletonArcher", 1, 1, 2);
    // Rooted at (2, 2), the archer needs (2, 2) and (3, 2). The spider takes the second of these,
    // so the new place no longer fits.
    if (GetParam().rightNeighbourTaken) {
        Save("Spider", 1, 3, 2);
    }
    OpenAreas();
    BattleEntity* archer = UnitAt(1, 2);
    ASSERT_NE(archer, nullptr);

    Press(CellCentre(2, 2));

    // The press alone starts the hold: no move has been sent, yet the unit, the camera lock and
    // the outline are checked already.
    EXPECT_EQ(drag->DraggedUnit(), archer);
    EXPECT_TRUE(cameraMove->IsCameraLocked());
    ASSERT_NE(drag->UnitShape(), nullptr);
    EXPECT_EQ(drag->UnitShape()->name(), "UnitShapeContainer");
    ASSERT_NE(drag->UnitShapeCell({0, 0}), nullptr);
    ASSERT_NE(drag->UnitShapeCell({1, 0}), nullptr);
    // The outline's root cell lies under the pointer, its second cell one cell right, and the body
    // between them: where the unit would land.
    const Engine::Vector3 pointer = CellCentre(2, 2);
    const Engine::Vector3 first = drag->UnitShapeCell({0, 0})->transform().position();
    const Engine::Vector3 second = drag->UnitShapeCell({1, 0})->transform().position();
    EXPECT_NEAR(first.x, pointer.x, 1e-3f);
    EXPECT_NEAR(first.z, pointer.z, 1e-3f);
    // Cells are 2 units wide, so the second outline cell lies 2 units to the right and the middle
    // of the two-cell body 1 unit.
    EXPECT_NEAR(second.x, pointer.x + 2.0f, 1e-3f);
    EXPECT_NEAR(archer->transform().position().x, pointer.x + 1.0f, 1e-3f);

    Release(CellCentre(2, 2));

    const auto [x, z] = GetParam().root;
    EXPECT_EQ(drag->DraggedUnit(), nullptr);
    EXPECT_FALSE(cameraMove->IsCameraLocked());
    EXPECT_EQ(UnitAt(x, z), archer);
    EXPECT_EQ(UnitAt(x + 1, z), archer);
    // Looks at the cell that only the other outcome would cover: (3, 2) when the archer stayed at
    // column 1, (1, 2) when it moved to column 2. A unit left behind in its old cell would show up
    // here.
    EXPECT_EQ(UnitAt(x == 1 ? 3 : 1, 2) == archer, false);
    EXPECT_TRUE(HasRecord("SkeletonArcher", 1, x, z));
    // The body stands between its two cells.
    const Engine::Vector3 expected = CellCentre(x, z) + Engine::Vector3{1.0f, 0.0f, 0.0f};
    EXPECT_NEAR(archer->transform().position().x, expected.x, 1e-4f);
    EXPECT_NEAR(archer->transform().position().z, expected.z, 1e-4f);
    EXPECT_EQ(Engine::Ref<Engine::GameObject>(drag->UnitShape()), nullptr);
}

// In the first case the new footprint, (2, 2) and (3, 2), overlaps the old one at (2, 2), so the
// held unit must not count as an obstacle to itself. In the second the root stays at (1, 2),
// although the pointer was released over (2, 2).
INSTANTIATE_TEST_SUITE_P(TwoByOne, PressAndRelease,
                         ::testing::Values(PressCase{"MovesOneCellRight", false, {2, 2}},
                                           PressCase{"StaysWhenTheCellIsTaken", true, {1, 2}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeDragTest, ADropOnAnEqualUnitMergesThemWhereTheTargetStood) {
    Save("Spider", 1, 0, 0);
    Save("Spider", 1, 4, 3);
    OpenAreas();
    drag->OnMergedEvent.AddListener([this] { ++merges; });
    // Kept so that the unit found after the merge can be told from the one that stood there
    // before.
    BattleEntity* target = UnitAt(4, 3);

    Press(CellCentre(0, 0));
    MoveTo(CellCentre(2, 1));
    MoveTo(CellCentre(4, 3));
    // Over an equal unit the outline turns green and the target is marked as a merge candidate.
    ASSERT_NE(drag->UnitShapeCell({0, 0}), nullptr);
    EXPECT_EQ(drag->UnitShapeCell({0, 0})->color, (Engine::Color{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_EQ(board->GetCell(4, 3)->CellHighlightObject()->HighlightState(), State::SuitableCell);
    Release(CellCentre(4, 3));

    EXPECT_EQ(merges, 1);
    ASSERT_NE(UnitAt(4, 3), nullptr);
    // The merge leaves a different unit in the cell, one level higher; the old target isn't raised
    // in place.
    EXPECT_NE(UnitAt(4, 3), target);
    EXPECT_EQ(UnitAt(4, 3)->Level(), 2);
    EXPECT_EQ(UnitAt(0, 0), nullptr);
    // Two saved units have become one record, at the target's cell. A record left at (0, 0) would
    // bring the used-up spider back from the save.
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{4, 3}}));
    EXPECT_TRUE(HasRecord("Spider", 2, 4, 3));
    EXPECT_EQ(drag->UnitRootCell(), nullptr);
    EXPECT_FALSE(cameraMove->IsCameraLocked());
}

struct OtherTargetCase {
    const char* name;
    const char* kind;
    int level;
};

class DropOnAnotherUnit : public MergeDragTest, public ::testing::WithParamInterface<OtherTargetCase> {};

TEST_P(DropOnAnotherUnit, ReturnsTheHeldUnit) {
    Save("Spider", 1, 0, 0);
    Save(GetParam().kind, GetParam().level, 3, 3);
    OpenAreas();
    // Listening here makes the count of 0 below mean that no merge was reported.
    drag->OnMergedEvent.AddListener([this] { ++merges; });
    BattleEntity* spider = UnitAt(0, 0);
    BattleEntity* target = UnitAt(3, 3);

    DragAndDrop(CellCentre(0, 0), CellCentre(3, 3));

    EXPECT_EQ(merges, 0);
    EXPECT_EQ(UnitAt(0, 0), spider);
    EXPECT_EQ(UnitAt(3, 3), target);
    EXPECT_EQ(drag->DraggedUnit(), nullptr);
    EXPECT_TRUE(HasRecord("Spider", 1, 0, 0));
    // The body has to be back over its cell too, as the board could list the unit there while its
    // picture stayed at the drop point.
    EXPECT_NEAR(spider->transform().position().x, CellCentre(0, 0).x, 1e-4f);
}

// Each target differs from the held level 1 Spider in one thing, the kind or the level, so each
// condition for a merge is tested alone. The archer covers (3, 3) and (4, 3), which still fits the
// five columns.
INSTANTIATE_TEST_SUITE_P(Targets, DropOnAnotherUnit,
                         ::testing::Values(OtherTargetCase{"AnotherKind", "SkeletonArcher", 1},
                                           OtherTargetCase{"AnotherLevel", "Spider", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeDragTest, DraggingOffTheBoardReturnsTheUnitAtOnce) {
    Save("Spider", 1, 1, 1);
    OpenAreas();
    BattleEntity* spider = UnitAt(1, 1);

    Press(CellCentre(1, 1));
    MoveTo(CellCentre(2, 1));
    EXPECT_EQ(UnitAt(1, 1), nullptr); // held
    // The top of the screen shows the sky beyond the board's collider.
    MoveToScreen({static_cast<float>(Engine::Screen::width()) * 0.5f,
                  static_cast<float>(Engine::Screen::height()) - 5.0f});

    // Checked before the button is released: the move off the board ends the hold by itself.
    EXPECT_EQ(UnitAt(1, 1), spider);
    EXPECT_EQ(drag->DraggedUnit(), nullptr);
    EXPECT_FALSE(cameraMove->IsCameraLocked());

    // The gesture is already over, so this late release above a free cell must not move the unit
    // there.
    Release(CellCentre(3, 3));

    EXPECT_EQ(UnitAt(1, 1), spider);
    EXPECT_EQ(UnitAt(3, 3), nullptr);
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{1, 1}}));
}

TEST_F(MergeDragTest, AUnitWhoseShapeIsNotInTheTableCoversOneCellAndCanBeMoved) {
    Save("Assassin", 1, 1, 1);
    OpenAreas();
    BattleEntity* assassin = UnitAt(1, 1);
    ASSERT_NE(assassin, nullptr);
    ASSERT_NE(assassin->Shape(), nullptr);
    // The shape is optional, so its presence is asserted before it is dereferenced.
    ASSERT_TRUE(assassin->Shape()->Shape().has_value());
    EXPECT_EQ(assassin->Shape()->Shape()->Id(), "default_1x1");
    EXPECT_EQ(assassin->Shape()->Shape()->CellsCount(), 1);
    // A footprint wider than the default single cell would reach (2, 1).
    EXPECT_EQ(UnitAt(2, 1), nullptr);

    DragAndDrop(CellCentre(1, 1), CellCentre(3, 2));

    EXPECT_EQ(UnitAt(3, 2), assassin);
    EXPECT_TRUE(board->GetCell(1, 1)->IsFree());
    EXPECT_TRUE(HasRecord("Assassin", 1, 3, 2));
}

TEST_F(MergeDragTest, AShopUnitDroppedOnTheBoardKeepsItsRecordAtItsNewRoot) {
    // The unit table is added to the balance data before the areas open, and the restock below
    // draws the shop's units from it.
    SetShopKinds("1\tSkeletonArcher\n");
    OpenAreas();
    units->RerollShop();
    BattleEntity* archer = UnitAt(-1, 0);
    ASSERT_NE(archer, nullptr);

    DragAndDrop(CellCentre(-1, 0), CellCentre(1, 1));

    // Rooted at the cell under the pointer with its whole footprint.
    EXPECT_EQ(UnitAt(1, 1), archer);
    EXPECT_EQ(UnitAt(2, 1), archer);
    EXPECT_TRUE(board->GetCell(-1, 0)->IsFree());
    EXPECT_TRUE(HasRecord("SkeletonArcher", 1, 1, 1));
    // The record moves with the unit; one left at the shop cell would save the archer twice.
    EXPECT_FALSE(HasRecord("SkeletonArcher", 1, -1, 0));

    // A second restock must treat the archer as a board unit and leave both it and its record
    // alone.
    units->RerollShop();

    EXPECT_EQ(UnitAt(1, 1), archer);
    EXPECT_TRUE(HasRecord("SkeletonArcher", 1, 1, 1));
    // The test saves no unit itself, so besides the archer's record the other three come from the
    // shop.
    EXPECT_EQ(Slot().Entities.Count(), 4);
}

TEST_F(MergeDragTest, AUnitDroppedOnAHiddenShopPlaceGoesBackToTheBoard) {
    Save("Spider", 1, 1, 1);
    SetShopKinds("1\tSpider\n");
    OpenAreas();
    units->RerollShop();
    shop->ClearShopArea(); // the tile choice: the places are hidden and empty
    BattleEntity* spider = UnitAt(1, 1);
    ASSERT_NE(spider, nullptr);

    DragAndDrop(CellCentre(1, 1), CellCentre(-1, 1));

    EXPECT_EQ(UnitAt(1, 1), spider);
    EXPECT_TRUE(board->GetCell(-1, 1)->IsFree());
    EXPECT_TRUE(HasRecord("Spider", 1, 1, 1));

    units->RerollShop(); // the restock after the tile keeps the board unit
    EXPECT_EQ(UnitAt(1, 1), spider);
    EXPECT_TRUE(HasRecord("Spider", 1, 1, 1));
}

struct TileDropCase {
    const char* name;
    std::pair<int, int> dropCell;
    std::vector<std::vector<std::pair<int, int>>> calls; ///< what the unlock controller was asked
    bool opened;
};

class TileDrop : public MergeDragTest, public ::testing::WithParamInterface<TileDropCase> {};

// Columns 0 and 1 are open; a tile of two cells side by side is dragged from the storage area.
TEST_P(TileDrop, AsksToOpenTheCellsUnderTheTileAndReturnsIt) {
    // Opens both columns over all four rows in the save. OpenAreas(false) then leaves columns 2 to
    // 4 locked, which gives the cases open, locked and mixed places to drop on.
    for (int z = 0; z < 4; ++z) {
        Slot().UnlockCell(0, z, EntityBuffType::None);
        Slot().UnlockCell(1, z, EntityBuffType::None);
    }
    OpenAreas(false);
    storageArea->InitStorageArea();
    // The buff is one that the cells opened in the save don't have, so finding it on a cell proves
    // that the tile opened it.
    storageArea->InitCellsTile(TileShape("I2", {{0, 0}, {1, 0}}), EntityBuffType::Attack);
    const Engine::Vector3 storageCentre = storageArea->storageAreaView->transform().position();
    const auto [x, z] = GetParam().dropCell;

    Press(storageCentre);
    EXPECT_TRUE(drag->IsCellsTileHeld());
    EXPECT_FALSE(storageArea->AreaCollider()->enabled());
    MoveTo(CellCentre(2, 0));
    MoveTo(CellCentre(x, z));
    // The tile's picture lies over the cells it would open: its first cell over the one under the pointer.
    const Engine::Vector3 firstCell = storageArea->Cells().front()->transform().position();
    EXPECT_NEAR(firstCell.x, CellCentre(x, z).x, 1e-3f);
    EXPECT_NEAR(firstCell.z, CellCentre(x, z).z, 1e-3f);
    Release(CellCentre(x, z));

    EXPECT_EQ(unlock->calls, GetParam().calls);
    // The cell under the pointer may be open for two reasons: the tile opened it, or it lies in
    // column 0 or 1 and was open from the start. For the drop at (1, 2) only the second holds.
    EXPECT_EQ(board->GetCell(x, z)->IsUnlocked(), GetParam().opened || x <= 1);
    if (GetParam().opened) {
        EXPECT_EQ(board->GetCell(x, z)->BuffType(), EntityBuffType::Attack);
    }
    // Whatever the unlock controller answered, the hold ends, the collider is enabled again and
    // the tile's picture goes back to the storage area.
    EXPECT_FALSE(drag->IsCellsTileHeld());
    EXPECT_TRUE(storageArea->AreaCollider()->enabled());
    EXPECT_NEAR(storageArea->TileView()->position().x, storageCentre.x, 1e-4f);
    EXPECT_NEAR(storageArea->TileView()->position().z, storageCentre.z, 1e-4f);
}

// At (1, 2) the tile covers an open cell and a locked one, so the fake is asked but refuses. At
// (3, 2) both cells are locked and open together. At (4, 2) the second cell would be in column 5,
// past the last column 4, so there is no call at all.
INSTANTIATE_TEST_SUITE_P(
    Drops, TileDrop,
    ::testing::Values(TileDropCase{"OverAnOpenCellOpensNothing", {1, 2}, {{{1, 2}, {2, 2}}}, false},
                      TileDropCase{"OverLockedCellsOpensThem", {3, 2}, {{{3, 2}, {4, 2}}}, true},
                      TileDropCase{"HangingOverTheEdgeAsksNothing", {4, 2}, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The storage area lies over the shop places; a tile dropped there must not reach board cells through
// the shop's column −1.
TEST_F(MergeDragTest, ATileReleasedOverTheShopOpensNoBoardCell) {
    OpenAreas(false);
    storageArea->InitStorageArea();
    storageArea->InitCellsTile(TileShape("I2", {{0, 0}, {1, 0}}), EntityBuffType::None);

    Press(CellCentre(-1, 1));
    Release(CellCentre(-1, 1));

    EXPECT_TRUE(unlock->calls.empty());
    // With its root at (−1, 1) the tile's second cell would be (0, 1), the board cell that has to
    // stay locked.
    EXPECT_FALSE(board->GetCell(0, 1)->IsUnlocked());
    EXPECT_FALSE(drag->IsCellsTileHeld());
}

} // namespace
} // namespace MergeTest
