/*
 * Drives the tile drag controller directly, without pointer events, over a real board and storage
 * area. A test places the pointer in a fake drag view, picks the waiting tile up, and then lets it
 * follow, return or be released. The results are read from the cell markers, the storage area's
 * collider and the calls recorded by the fake unlock controller. The areas must be open before
 * anything else, since the storage area, the markers and the scope are used from then on.
 */
#include "merge/drag/CellsTileDragController.h"

#include "merge/drag/IMergeDragView.h"
#include "merge/shop/MergeShopAreasFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace MergeTest {
namespace {

using Game::Balance::CellOffset;
using Game::Balance::TileShape;
using Game::Buffs::EntityBuffType;
using Game::Merge::CellsTileDragController;
using State = Game::Merge::MergeCellHighlightView::State;
using Calls = std::vector<std::vector<std::pair<int, int>>>; ///< what the unlock controller was asked

/// The drag view as the tile drag sees it: a pointer the test puts anywhere, and the board's markers.
class FakeDragView : public Game::Merge::IMergeDragView {
public:
    Engine::Vector3 PointerPosition() const override { return pointer; }
    // Derived from the pointer at each call, so a test moves the held item by setting the pointer
    // alone.
    Engine::Vector3 HeldItemPosition() const override { return pointer + offset; }
    Game::Merge::MergeHighlightViewController* Highlight() override { return markers; }
    void DisableMoveHighlights() override {}
    void LockCamera() override {}
    void UnlockCamera() override {}
    // Dereferences the markers, so they have to be set before the outline's parent is asked for.
    Engine::Transform& OutlineParent() override { return markers->transform(); }
    const std::string& OutlineCellTemplate() const override { return outlineCell; }

    Engine::Vector3 pointer = Engine::Vector3::Zero();
    Engine::Vector3 offset{0.0f, 0.05f, 0.0f};
    Game::Merge::MergeHighlightViewController* markers = nullptr;
    std::string outlineCell;
};

/// The tile drag on its own over the real board and storage area, every board cell locked; the pointer is
/// set directly instead of going through the event system.
class CellsTileDragTest : public MergeShopAreasFixture {
protected:
    // The order matters: OpenAreas creates the storage area and the markers, which are null until
    // then, and the tile can only be placed in an area that exists. The controller is a plain
    // member and not a registered service, so it takes its services from the scope here.
    void OpenWithTile(const TileShape& tile) {
        OpenAreas(false);
        storageArea->InitStorageArea();
        storageArea->InitCellsTile(tile, EntityBuffType::None);
        view.markers = markers;
        tileDrag.Inject(*scope);
    }

    // Presses the object that carries the storage area's collider, the one target that picks a
    // tile up.
    bool PickUp() { return tileDrag.TryPickUp(&storageArea->AreaCollider()->gameObject()); }

    FakeDragView view;
    // Declared after the view it is built with, so the view is constructed first and destroyed
    // last.
    CellsTileDragController tileDrag{view};
};

TEST_F(CellsTileDragTest, OnlyAPressOnTheStorageAreaWithAWaitingTilePicksItUp) {
    OpenAreas(false);
    storageArea->InitStorageArea();
    tileDrag.Inject(*scope);

    EXPECT_FALSE(PickUp()); // no tile waits yet
    storageArea->InitCellsTile(TileShape("I2", {{0, 0}, {1, 0}}), EntityBuffType::None);
    // A tile is waiting by now, so these two refusals come from the pressed object alone.
    EXPECT_FALSE(tileDrag.TryPickUp(&board->gameObject()));
    EXPECT_FALSE(tileDrag.TryPickUp(nullptr));
    EXPECT_FALSE(tileDrag.IsHeld());
    // The collider shows whether a hold has begun: refused presses leave it enabled, and the
    // successful one below switches it off until the tile is returned or released.
    EXPECT_TRUE(storageArea->AreaCollider()->enabled());

    EXPECT_TRUE(PickUp());
    EXPECT_TRUE(tileDrag.IsHeld());
    EXPECT_FALSE(storageArea->AreaCollider()->enabled());
}

TEST_F(CellsTileDragTest, AHeldTileFollowsThePointerAndMarksTheCellsUnderIt) {
    // Written into the save before the areas open, so that cell (2, 1) is open on a board whose
    // other cells are locked.
    Slot().UnlockCell(2, 1, EntityBuffType::None);
    OpenWithTile(TileShape("I2", {{0, 0}, {1, 0}}));
    ASSERT_TRUE(PickUp());
    view.pointer = CellCentre(1, 1);

    tileDrag.Follow();

    const Engine::Vector3 tile = storageArea->TileView()->position();
    // X and Z come straight from the pointer, while the height adds the view's offset of 0.05.
    EXPECT_NEAR(tile.x, view.pointer.x, 1e-4f);
    EXPECT_NEAR(tile.y, view.pointer.y + view.offset.y, 1e-4f);
    EXPECT_NEAR(tile.z, view.pointer.z, 1e-4f);
    // The markers tell what the tile would meet: the locked cell (1, 1) could be opened, while (2,
    // 1) is open already and shows as occupied.
    EXPECT_EQ(board->GetCell(1, 1)->CellHighlightObject()->HighlightState(), State::EnabledCell);
    EXPECT_EQ(board->GetCell(2, 1)->CellHighlightObject()->HighlightState(), State::OccupiedCell);

    tileDrag.ReturnCellsTile();

    const Engine::Vector3 area = storageArea->storageAreaView->transform().position();
    EXPECT_NEAR(storageArea->TileView()->position().x, area.x, 1e-4f);
    EXPECT_NEAR(storageArea->TileView()->position().z, area.z, 1e-4f);
    EXPECT_FALSE(tileDrag.IsHeld());
    EXPECT_TRUE(storageArea->AreaCollider()->enabled());
}

TEST_F(CellsTileDragTest, AReleaseWithoutAHeldTileIsLeftToTheUnitDrag) {
    OpenWithTile(TileShape("I2", {{0, 0}, {1, 0}}));
    // The pointer lies over two locked cells that the tile would fit, so only the missing hold can
    // explain why nothing is asked.
    view.pointer = CellCentre(1, 1);

    EXPECT_FALSE(tileDrag.TryUnlockCells());
    EXPECT_TRUE(unlock->calls.empty());
}

// An unlock refused (a cell under the tile is open already) still ends the release: the tile lay wholly
// over the board, so there is no unit gesture to go on with.
TEST_F(CellsTileDragTest, ARefusedUnlockStillCountsAsTheTileReleased) {
    Slot().UnlockCell(2, 1, EntityBuffType::None);
    OpenWithTile(TileShape("I2", {{0, 0}, {1, 0}}));
    ASSERT_TRUE(PickUp());
    view.pointer = CellCentre(1, 1);

    EXPECT_TRUE(tileDrag.TryUnlockCells());

    // One call with both cells, in the order of the shape's offsets from the root (1, 1).
    EXPECT_EQ(unlock->calls, (Calls{{{1, 1}, {2, 1}}}));
    // The refusal covers the whole tile: the fake opens nothing when one of the cells is open, so
    // the locked neighbour stays locked.
    EXPECT_FALSE(board->GetCell(1, 1)->IsUnlocked());
    EXPECT_FALSE(tileDrag.IsHeld());
    EXPECT_TRUE(storageArea->AreaCollider()->enabled());
}

struct TileRootCase {
    const char* name;
    std::vector<CellOffset> shape;
    std::pair<int, int> pointerCell;
    Engine::Vector3 nudge;                  ///< from the centre of the pointer's cell
    std::vector<std::pair<int, int>> asked; ///< the cells the unlock controller is asked for; none: not asked
};

class TileRoot : public CellsTileDragTest, public ::testing::WithParamInterface<TileRootCase> {};

// Cells are 2 × 2 and the board 5 × 4. A tile three cells across probes half a cell back from the pointer,
// since its picture is centred on its middle cell; a tile four across is rooted one cell back.
TEST_P(TileRoot, TheCellsUnderTheReleasedTileAreAskedToOpen) {
    OpenWithTile(TileShape("tile", GetParam().shape));
    ASSERT_TRUE(PickUp());
    const auto [x, z] = GetParam().pointerCell;
    // A cell reaches 1 unit from its centre to each side, so the nudges of 0.6 move the pointer
    // without leaving its cell.
    view.pointer = CellCentre(x, z) + GetParam().nudge;

    const bool released = tileDrag.TryUnlockCells();

    const std::vector<std::pair<int, int>>& asked = GetParam().asked;
    // An empty list stands for two expectations at once: the release reports false, and the unlock
    // controller gets no call.
    EXPECT_EQ(released, !asked.empty());
    Calls expected;
    if (!asked.empty()) {
        expected.push_back(asked);
    }
    EXPECT_EQ(unlock->calls, expected);
    // The hold ends even when the tile hangs over the edge and nothing was asked.
    EXPECT_FALSE(tileDrag.IsHeld());
}

// For three across, the probe lies 1 unit back. With the pointer 0.6 left of the centre of column
// 2 it falls 1.6 left of that centre, in column 1, so columns 1 to 3 are asked; 0.6 to the right
// gives 0.4 left, still column 2, so columns 2 to 4. Four across at column 2 starts at column 1.
// At column 3 it would start at 2 and need column 5, but the last is 4, so nothing is asked. The
// upright shapes follow the same rule in Z.
INSTANTIATE_TEST_SUITE_P(Shapes, TileRoot,
                         ::testing::Values(TileRootCase{"TwoAcrossAtTheCellUnderThePointer",
                                                        {{0, 0}, {1, 0}},
                                                        {1, 1},
                                                        {0.6f, 0.0f, 0.0f},
                                                        {{1, 1}, {2, 1}}},
                                           TileRootCase{"ThreeAcrossHalfACellBack",
                                                        {{0, 0}, {1, 0}, {2, 0}},
                                                        {2, 1},
                                                        {-0.6f, 0.0f, 0.0f},
                                                        {{1, 1}, {2, 1}, {3, 1}}},
                                           TileRootCase{"ThreeAcrossStillOverTheCellUnderThePointer",
                                                        {{0, 0}, {1, 0}, {2, 0}},
                                                        {2, 1},
                                                        {0.6f, 0.0f, 0.0f},
                                                        {{2, 1}, {3, 1}, {4, 1}}},
                                           TileRootCase{"FourAcrossOneCellBack",
                                                        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                                        {2, 1},
                                                        {0.0f, 0.0f, 0.0f},
                                                        {{1, 1}, {2, 1}, {3, 1}, {4, 1}}},
                                           TileRootCase{"ThreeUpHalfACellBack",
                                                        {{0, 0}, {0, 1}, {0, 2}},
                                                        {1, 2},
                                                        {0.0f, 0.0f, -0.6f},
                                                        {{1, 1}, {1, 2}, {1, 3}}},
                                           TileRootCase{"FourUpOneCellBack",
                                                        {{0, 0}, {0, 1}, {0, 2}, {0, 3}},
                                                        {1, 1},
                                                        {0.0f, 0.0f, 0.0f},
                                                        {{1, 0}, {1, 1}, {1, 2}, {1, 3}}},
                                           TileRootCase{"FourAcrossHangingOverTheEdge",
                                                        {{0, 0}, {1, 0}, {2, 0}, {3, 0}},
                                                        {3, 1},
                                                        {0.0f, 0.0f, 0.0f},
                                                        {}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace MergeTest
