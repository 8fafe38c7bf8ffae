/*
 * Checks what the board view shows and answers: where cells lie in the world, which tile each one
 * displays, which free cells it offers and in what order, and how drag markers switch on and off.
 * Units get onto the board through the save or the units controller, so the tests cover the view
 * as that controller drives it. Where a change is reported by an event, the test collects the
 * values in a list, which also exposes repeated or missing notifications.
 */
#include "MergeBoardFixture.h"
#include "engine/render/QuadRenderer.h"
#include "merge/MergeCellHighlightView.h"
#include "merge/MergeCellView.h"
#include "merge/MergeHighlightViewController.h"

namespace MergeTest {
namespace {

using Game::Merge::MergeCellHighlightView;
using Game::Merge::MergeCellView;
using Game::Merge::MergeHighlightViewController;

class MergeGridViewTest : public MergeBoardFixture {
protected:
    // Gives "none" when no tile is shown, so a failed comparison prints a readable name instead of
    // following a null pointer.
    static std::string ShownTileName(const MergeCell& cell) {
        const Engine::GameObject* tile = cell.CellViewObject()->ShownTile();
        return tile == nullptr ? std::string("none") : tile->name();
    }
};

TEST_F(MergeGridViewTest, CellsAreCentredOnTheBoardAndFoundByPoint) {
    Open();
    ASSERT_EQ(board->Cells().size(), 20u);
    // Columns 0 to 4 are centred on column 2 and rows 0 to 3 on 1.5, so cell (0,0) lies at x = (0
    // - 2) * 2 = -4 and z = (0 - 1.5) * 2 = -3.
    const Engine::Vector3 first = board->GetCell(0, 0)->CellWorldPosition();
    const Engine::Vector3 last = board->GetCell(4, 3)->CellWorldPosition();
    EXPECT_FLOAT_EQ(first.x, -4.0f);
    EXPECT_FLOAT_EQ(first.z, -3.0f);
    EXPECT_FLOAT_EQ(last.x, 4.0f);
    EXPECT_FLOAT_EQ(last.z, 3.0f);
    EXPECT_EQ(board->GetCell(3, 0)->CellViewObject()->name(), "MergeCellView_3_0");
    EXPECT_EQ(board->GetCell(3, 0)->CellHighlightObject()->name(), "MergeCellHighlightView_3_0");

    // Cell (0,0) reaches from -5 to -3 in x and from -4 to -2 in z, so this point touches four
    // cells and the lowest indices win. The height of 5 plays no part in the search.
    EXPECT_EQ(board->TryGetCellAtPosition({-3.0f, 5.0f, -2.0f}), board->GetCell(0, 0)); // shared corner
    EXPECT_EQ(board->TryGetCellAtPosition({4.9f, 0.0f, 3.9f}), board->GetCell(4, 3));
    // The outer edge of the last column is at 4 + 1 = 5, so 5.1 is already off the board.
    EXPECT_EQ(board->TryGetCellAtPosition({5.1f, 0.0f, 0.0f}), nullptr);
    EXPECT_EQ(board->GetCell(-1, 0), nullptr); // no shop on this board
    EXPECT_EQ(board->GetCell(5, 0), nullptr);
}

TEST_F(MergeGridViewTest, LockedFreeOccupiedAndBuffedCellsLookDifferent) {
    Slot().UnlockCell(1, 3, Game::Buffs::EntityBuffType::None);
    Slot().UnlockCell(2, 3, Game::Buffs::EntityBuffType::None);
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 2, 3));
    Open();
    runtime.Step(Frame); // the floor views draw before their first frame

    EXPECT_EQ(ShownTileName(*board->GetCell(0, 0)), "LockedTile");
    // A result of 0 from rfind means that the name starts with this prefix; the number after it is
    // left open.
    EXPECT_EQ(ShownTileName(*board->GetCell(1, 3)).rfind("LightTile_", 0), 0u);
    EXPECT_EQ(ShownTileName(*board->GetCell(2, 3)), "DarkTile_0");
    EXPECT_FALSE(board->GetCell(0, 0)->IsUnlocked());
    EXPECT_TRUE(board->GetCell(2, 3)->IsOccupied());

    // Taking the unit must switch the tile back to a light one at once, with no further frame in
    // between.
    MergeCell* taken = nullptr;
    MergeGridUnitsController::TryTakeUnitFromCell(board->GetCell(2, 3), taken);
    EXPECT_EQ(ShownTileName(*board->GetCell(2, 3)).rfind("LightTile_", 0), 0u);
    // Without a buff table the mark stays hidden.
    board->GetCell(1, 3)->SetBuff(Game::Buffs::EntityBuffType::Armor);
    EXPECT_EQ(board->GetCell(1, 3)->BuffType(), Game::Buffs::EntityBuffType::Armor);
    EXPECT_FALSE(board->GetCell(1, 3)->CellViewObject()->buffMark->gameObject().activeSelf());
}

TEST_F(MergeGridViewTest, PlaceableFreeCellsSkipTakenAndLockedCells) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 2, 3));
    Open();
    std::vector<std::pair<int, int>> order;
    for (MergeCell* cell : board->PlaceableFreeCells()) {
        order.emplace_back(cell->X(), cell->Z());
    }
    // Twenty cells less the spider's leaves 19. The spider holds (2,3), the usual first choice, so
    // the top row gives four cells, columns 1, 3, 0 and 4, and index 4 starts the next row at its
    // middle.
    ASSERT_EQ(order.size(), 19u);
    EXPECT_EQ(order[0], std::make_pair(1, 3));
    EXPECT_EQ(order[3], std::make_pair(4, 3));
    EXPECT_EQ(order[4], std::make_pair(2, 2));
    EXPECT_EQ(order.back(), std::make_pair(4, 0));
}

TEST_F(MergeGridViewTest, AWideUnitCountsOnceOnTheBoard) {
    OpenAllCellsInSave();
    Open();
    std::vector<int> counts;
    board->OnUnitsOnBoardChangedEvent.AddListener([&](const int& count) { counts.push_back(count); });

    ASSERT_TRUE(units->TrySpawnUnit(EntityType::SkeletonArcher, 1));
    // Two cells are filled, but listeners hear of one change, to a count of one.
    EXPECT_EQ(counts, std::vector<int>{1});
    EXPECT_EQ(board->GetCellsWithSameEntities(*UnitAt(2, 3)).size(), 2u);

    MergeCell* root = nullptr;
    // The unit is picked up by its second cell; the call must still report (2,3) as the root and
    // free both cells.
    MergeGridUnitsController::TryTakeUnitFromCell(board->GetCell(3, 3), root);
    EXPECT_EQ(root, board->GetCell(2, 3));
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    EXPECT_TRUE(board->GetCell(2, 3)->IsFree());
}

// The spider at (1,3) plays the dragged unit. The one at (2,3) has the same kind and level, which
// makes its cell a merge target, while (0,0) is an ordinary free cell.
TEST_F(MergeGridViewTest, MarkersFollowTheDraggedUnitOnlyWhenHighlightingIsOn) {
    OpenAllCellsInSave();
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 2, 3));
    Slot().Entities.Add(std::make_shared<MergeEntityState>("Spider", 1, 1, 3));
    Open();
    auto& highlight = Engine::GameObject::Create("Drag").AddComponent<MergeHighlightViewController>();
    scope->InjectGameObject(highlight.gameObject());
    MergeCellHighlightView* target = board->GetCell(2, 3)->CellHighlightObject();
    MergeCellHighlightView* free = board->GetCell(0, 0)->CellHighlightObject();

    // Highlighting is off by default, so both calls must leave the markers hidden.
    highlight.TryEnableCellsHighlight(*UnitAt(1, 3));
    highlight.TrySetCellHighlight(*board->GetCell(0, 0));
    EXPECT_FALSE(target->gameObject().activeSelf());
    EXPECT_FALSE(free->gameObject().activeSelf());

    highlight.additionalCellHighlighting = true;
    highlight.TryEnableCellsHighlight(*UnitAt(1, 3));
    highlight.TrySetCellHighlight(*board->GetCell(0, 0));
    EXPECT_TRUE(target->gameObject().activeSelf());
    EXPECT_EQ(target->HighlightState(), MergeCellHighlightView::State::SuitableCell);
    EXPECT_EQ(free->HighlightState(), MergeCellHighlightView::State::EnabledCell);

    // The list names the states to switch off, so the marker of the merge target stays visible.
    highlight.TryDisableCellsHighlight({MergeCellHighlightView::State::EnabledCell});
    EXPECT_FALSE(free->gameObject().activeSelf());
    EXPECT_TRUE(target->gameObject().activeSelf());
    // With this overload the target's marker goes out too, although the list is empty.
    highlight.TryDisableCellsHighlight(true, {});
    EXPECT_FALSE(target->gameObject().activeSelf());
}

} // namespace
} // namespace MergeTest
