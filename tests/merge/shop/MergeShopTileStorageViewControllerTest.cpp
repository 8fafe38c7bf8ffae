/*
 * Drives a storage area, opened by the shared fixture, through its life: set up with the board,
 * filled with a tile's cells, then despawned. The checks read the controller's own state (cell
 * size, tile view, cells, buff type) next to the transforms and active flags of the view objects.
 * Cells exist only after InitCellsTile, and despawning takes them away while the tile view they
 * are placed from stays.
 */
#include "merge/shop/MergeShopAreasFixture.h"

namespace MergeTest {
namespace {

using Game::Balance::TileShape;
using Game::Buffs::EntityBuffType;

class MergeShopTileStorageTest : public MergeShopAreasFixture {};

TEST_F(MergeShopTileStorageTest, TheBoardSetsTheAreaUpFourCellsWideAndDeep) {
    OpenAreas();

    EXPECT_EQ(storageArea->CellSize(), (Engine::Vector2{2.0f, 2.0f}));
    EXPECT_TRUE(storageArea->storageAreaView->activeSelf());
    // Four cells of 2 units give the 8 along x and z.
    EXPECT_EQ(storageArea->storageAreaView->transform().localScale(), (Engine::Vector3{8.0f, 1.0f, 8.0f}));
    ASSERT_NE(storageArea->TileView(), nullptr);
    EXPECT_EQ(storageArea->CellsBuffType(), EntityBuffType::None);
    EXPECT_FALSE(storageArea->CellsTile().has_value());
}

// Cells are placed from the tile view by (1 − span) / 2 cells and then one cell per offset: along x the
// span is 2; along z the tile is one cell deep and lies on the tile view.
TEST_F(MergeShopTileStorageTest, ATileOfThreeInARowIsLaidOutFromTheTileView) {
    OpenAreas();
    storageArea->InitStorageArea();

    storageArea->InitCellsTile(TileShape("I3", {{0, 0}, {1, 0}, {2, 0}}), EntityBuffType::HitPoints);

    const Engine::Vector3 p = storageArea->TileView()->position();
    EXPECT_EQ(p, storageArea->storageAreaView->transform().position());
    // In world units, with cells 2 wide: (1 − 2) / 2 cells is −1, and the offsets 0, 1 and 2 add
    // 0, 2 and 4.
    const float offsets[] = {-1.0f, 1.0f, 3.0f};
    ASSERT_EQ(storageArea->Cells().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const Engine::Vector3 cell = storageArea->Cells()[i]->transform().position();
        EXPECT_NEAR(cell.x - p.x, offsets[i], 1e-5f) << i;
        EXPECT_NEAR(cell.y - p.y, 0.1f, 1e-5f) << i;
        EXPECT_NEAR(cell.z - p.z, 0.0f, 1e-5f) << i;
    }
    EXPECT_EQ(storageArea->CellsTile()->Id(), "I3");
    EXPECT_EQ(storageArea->CellsBuffType(), EntityBuffType::HitPoints);
}

TEST_F(MergeShopTileStorageTest, DespawningRemovesTheCellsAndHidesTheAreaButKeepsTheTileView) {
    OpenAreas();
    storageArea->InitCellsTile(TileShape("I2", {{0, 0}, {1, 0}}), EntityBuffType::None);
    // Copied before the despawn, because that empties Cells(); the copied references then show
    // whether the cell objects themselves are gone.
    std::vector<Engine::Ref<Game::Merge::MergeCellView>> cells = storageArea->Cells();
    Engine::Transform* tileView = storageArea->TileView();

    storageArea->DespawnStorageArea();
    runtime.Step(Frame);

    EXPECT_TRUE(storageArea->Cells().empty());
    for (const auto& cell : cells) {
        EXPECT_FALSE(cell);
    }
    EXPECT_FALSE(storageArea->storageAreaView->activeSelf());
    EXPECT_EQ(storageArea->TileView(), tileView);
}

} // namespace
} // namespace MergeTest
