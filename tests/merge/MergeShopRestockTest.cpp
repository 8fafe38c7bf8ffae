#include "MergeBoardFixture.h"
#include "balance/UnitsOnLocationsInfo.h"
#include "engine/core/Component.h"
#include "engine/di/Implements.h"
#include "merge/IMergeShopAreaLayout.h"
#include "merge/IMergeShopController.h"

namespace MergeTest {
namespace {

using Game::Merge::IMergeShopAreaLayout;
using Game::Merge::IMergeShopController;

/// The smallest shop the board can set up: empty unlocked places in a row below the board.
class TestShop : public Engine::Component, public IMergeShopController, public IMergeShopAreaLayout {
public:
    using Interfaces = Engine::DI::Implements<IMergeShopController, IMergeShopAreaLayout>;

    // Needed before InitShopArea: until then the place count is zero and no cells would be made.
    void SetShopLayout(int count, Engine::Vector2 size, int rowIndex) override {
        placesCount = count;
        cellSize = size;
        row = rowIndex;
    }
    void InitShopArea() override {
        for (int i = 0; i < placesCount; ++i) {
            // Centres three places on x = 0: with cells 2 units wide they lie at -2, 0 and 2. The
            // fixed z of -6 keeps the row clear of the board, whose lower edge is at -4.
            const float x = cellSize.x * static_cast<float>(i - 1);
            auto place =
                std::make_unique<MergeCell>(row, i, Engine::Vector3{x, 0.1f, -6.0f}, nullptr, nullptr);
            place->UnlockCell().SetCellShopState();
            // The raw pointer stays valid when the vector of owners grows, because the cell itself
            // lives on the heap.
            cells.push_back(place.get());
            places.push_back(std::move(place));
        }
    }
    const std::vector<MergeCell*>& ShopCells() const override { return cells; }
    Engine::Event<BattleEntity*>& OnUnitEnterToShopEvent() override { return enter; }
    Engine::Event<BattleEntity*>& OnUnitLeaveFromShopEvent() override { return leave; }
    void RerollShop() override { ++rerolls; }
    void ClearShopArea() override {}
    void ShowShop() override {}
    void HideShop() override {}

    int rerolls = 0;

private:
    int placesCount = 0;
    Engine::Vector2 cellSize;
    int row = 0;
    std::vector<std::unique_ptr<MergeCell>> places;
    std::vector<MergeCell*> cells;
    Engine::Event<BattleEntity*> enter;
    Engine::Event<BattleEntity*> leave;
};

class MergeShopRestockTest : public MergeBoardFixture {
protected:
    // `collections` holds "location\tcollection\n" rows. The table and the shop must exist before
    // the board opens.
    void OpenWithShop(const std::string& collections) {
        auto table = std::make_shared<Game::Balance::UnitsOnLocationsInfo>();
        table->LoadStoredRows("Location\tCollection\n" + collections, "units_on_locations.tsv", nullptr);
        balance->tables.push_back(table);
        shop = &Engine::GameObject::Create("Shop").AddComponent<TestShop>();
        // The units controller finds the shop in the scope, the board through its designer reference.
        extraRegistrations = [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterComponent(shop).AsImplementedInterfaces();
        };
        OpenAllCellsInSave();
        // The board is created inside OpenWith, so its shop reference can be set no earlier than
        // in this callback.
        OpenWith([this] { board->shopArea = shop; });
    }

    TestShop* shop = nullptr;
};

TEST_F(MergeShopRestockTest, ARestockRecordsOneLevelOneUnitPerPlace) {
    OpenWithShop("1\tSpider\n");

    units->RerollShop();

    EXPECT_EQ(shop->rerolls, 1);
    // Shop units are saved in the same list as board units, told apart by an X of -1.
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 1}, {-1, 2}}));
    for (int place = 0; place < 3; ++place) {
        BattleEntity* unit = UnitAt(-1, place);
        ASSERT_NE(unit, nullptr) << place;
        EXPECT_EQ(unit->Level(), 1);
        EXPECT_EQ(unit->transform().position().z, -6.0f); // no footprint offset in a shop place
    }
    EXPECT_EQ(board->TryGetCellAtPosition({2.0f, 0.0f, -6.5f}), board->GetCell(-1, 2));
    // Units in the shop do not count as standing on the board, but they do count in the
    // controller's total.
    EXPECT_EQ(board->UnitsOnBoardCount(), 0);
    EXPECT_EQ(units->UnitsCount().Value(), 3);
}

// An unknown name in the location table is passed over without an error, unlike an unknown kind in
// a saved record. The shop is still rerolled once.
TEST_F(MergeShopRestockTest, KindsThatAreNoUnitKindLeaveThePlacesEmpty) {
    OpenWithShop("1\tDragon\n");

    units->RerollShop();

    EXPECT_EQ(shop->rerolls, 1);
    EXPECT_EQ(Slot().Entities.Count(), 0);
    EXPECT_EQ(UnitAt(-1, 0), nullptr);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
} // namespace MergeTest
