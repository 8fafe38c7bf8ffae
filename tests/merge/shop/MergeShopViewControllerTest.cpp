/*
 * Checks the shop row of the merge board, three places at x = −1, as units are stocked into it,
 * hidden, cleared and shown again. The units controller fills the places and the shop controller
 * empties them, so the tests act through both and read the result from board cells, saved records
 * and view objects. Enter and leave listeners and a counting stub record what the shop reports.
 * What separates clearing from hiding is the fate of the records: clearing drops them and reports
 * removals, hiding does neither.
 */
#include "merge/shop/IMergeShopUnitsCounter.h"
#include "merge/shop/MergeShopAreasFixture.h"

#include <functional>

namespace MergeTest {
namespace {

using Game::Merge::IMergeShopUnitsCounter;

// Stands in for the real units counter, so a test sees how many removals the shop reports, apart
// from any party count.
class CountingShopUnits : public IMergeShopUnitsCounter {
public:
    using Interfaces = Engine::DI::Implements<IMergeShopUnitsCounter>;
    void OnShopUnitRemoved() override { ++removed; }
    int removed = 0;
};

class MergeShopTest : public MergeShopAreasFixture {
protected:
    // The shop announces its cleared places when the scene goes; this fixture's counters go first.
    ~MergeShopTest() override {
        // The listeners capture this fixture and bump its members, which are destroyed before the
        // base class part; left attached, they would write to dead members. The pointer is null in
        // a test that never opened the areas.
        if (shop != nullptr) {
            shop->OnUnitEnterToShopEvent().RemoveAllListeners();
            shop->OnUnitLeaveFromShopEvent().RemoveAllListeners();
        }
    }

    /// A shop of spiders, restocked once, with the units counter watched.
    void OpenStockedShop() {
        SetShopKinds("1\tSpider\n");
        // Assigned before OpenAreas, so the counter is already among the registrations when the
        // areas are opened.
        moreRegistrations = [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance(counter).AsImplementedInterfaces();
        };
        OpenAreas();
        // The listeners can be attached only after OpenAreas has provided the shop, and must be
        // there before the restock, whose three arrivals `entered` keeps.
        shop->OnUnitEnterToShopEvent().AddListener([this](BattleEntity* const&) { ++entered; });
        shop->OnUnitLeaveFromShopEvent().AddListener([this](BattleEntity* const&) { ++left; });
        units->RerollShop();
        stocked = {UnitAt(-1, 0), UnitAt(-1, 1), UnitAt(-1, 2)};
        // Whatever the first restock reported is dropped, so later checks see just the removals
        // made by the test itself.
        counter->removed = 0;
        left = 0; // the restock cleared the empty places first
    }

    std::shared_ptr<CountingShopUnits> counter = std::make_shared<CountingShopUnits>();
    std::vector<BattleEntity*> stocked;
    int entered = 0;
    int left = 0;
};

TEST_F(MergeShopTest, PlacesSitAQuarterOfTheWidthApartJustAboveTheShop) {
    OpenAreas(true, 6.0f);

    const Engine::Vector3 p = shop->transform().position();
    // A quarter of the width 6 is 1.5, and place i sits at (i − 1) × 1.5 from the middle of the
    // shop.
    const float offsets[] = {-1.5f, 0.0f, 1.5f};
    ASSERT_EQ(shop->ShopCells().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        MergeCell* place = nullptr;
        ASSERT_TRUE(shop->TryGetShopMergeCell(i, place));
        EXPECT_EQ(place, shop->ShopCells()[static_cast<std::size_t>(i)]);
        EXPECT_EQ(place->X(), -1);
        EXPECT_TRUE(place->IsShop());
        EXPECT_TRUE(place->IsPlaceable());
        EXPECT_NEAR(place->CellWorldPosition().x - p.x, offsets[i], 1e-5f);
        EXPECT_NEAR(place->CellWorldPosition().y - p.y, 0.1f, 1e-5f);
        EXPECT_EQ(place->CellWorldPosition().z, p.z);
        EXPECT_EQ(place->CellViewObject()->gameObject().name(), "MergeCellView_-1_" + std::to_string(i));
    }
    MergeCell* none = nullptr;
    // Indices run from 0 to 2; 3 is the first one past the end, and a failed lookup leaves the
    // output pointer null.
    EXPECT_FALSE(shop->TryGetShopMergeCell(3, none));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(shop->shopAreaView->transform().localScale(), (Engine::Vector3{6.0f, 1.0f, 2.6f}));
}

TEST_F(MergeShopTest, ARestockAnnouncesEveryUnitEnteringTheShop) {
    OpenStockedShop();

    EXPECT_EQ(entered, 3);
    for (BattleEntity* unit : stocked) {
        ASSERT_NE(unit, nullptr);
    }
}

// One way of emptying the shop. `recordsKept` decides two expectations at once: three records and
// no reported removals when true, no records and three removals when false.
struct ClearCase {
    const char* name;
    std::function<void(MergeShopViewController&)> operation;
    bool recordsKept;
    bool areaShown;
};

class ShopClearing : public MergeShopTest, public ::testing::WithParamInterface<ClearCase> {};

// Units that are thrown away for good lower the counters; units hidden for a battle keep their records,
// come back with the rebuild after the wave and stay counted by it.
TEST_P(ShopClearing, EmptiesThePlacesAndKeepsRecordsOnlyWhenHiding) {
    OpenStockedShop();
    // The area starts in the opposite state to the expected one, so the check fails if the
    // operation leaves it untouched.
    shop->shopAreaView->SetActive(!GetParam().areaShown);

    GetParam().operation(*shop);

    for (int place = 0; place < 3; ++place) {
        EXPECT_TRUE(board->GetCell(-1, place)->IsFree()) << place;
        EXPECT_FALSE(board->GetCell(-1, place)->CellViewObject()->gameObject().activeSelf()) << place;
    }
    // Leaving is announced for hidden units as well as cleared ones; only the records and the
    // removal counter differ.
    EXPECT_EQ(left, 3);
    EXPECT_EQ(Slot().Entities.Count(), GetParam().recordsKept ? 3 : 0);
    EXPECT_EQ(counter->removed, GetParam().recordsKept ? 0 : 3);
    EXPECT_EQ(shop->shopAreaView->activeSelf(), GetParam().areaShown);
    runtime.Step(Frame);
    EXPECT_EQ(scopeEntities().Count(), 0); // despawned
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ShopClearing,
    ::testing::Values(ClearCase{"ClearShopArea", [](MergeShopViewController& s) { s.ClearShopArea(); }, false,
                                false},
                      ClearCase{"HideShop", [](MergeShopViewController& s) { s.HideShop(); }, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MergeShopTest, ARestockReplacesTheUnitsAndRecordsAndShowsThePlaces) {
    OpenStockedShop();
    shop->HideShop(); // as during a battle: places hidden, records kept
    // Hiding took the units off the places, so they are built again from the kept records and
    // `stocked` is refreshed with the new pointers.
    units->CreateUnitsFromSave();
    stocked = {UnitAt(-1, 0), UnitAt(-1, 1), UnitAt(-1, 2)};

    units->RerollShop();

    // Three and not six: hiding reported nothing, and the restock reports the rebuilt units once.
    EXPECT_EQ(counter->removed, 3);
    EXPECT_EQ(Records(), (std::vector<std::pair<int, int>>{{-1, 0}, {-1, 1}, {-1, 2}}));
    for (int place = 0; place < 3; ++place) {
        BattleEntity* unit = UnitAt(-1, place);
        ASSERT_NE(unit, nullptr);
        // Compares addresses without following them, since the units in `stocked` have been thrown
        // away by the restock.
        EXPECT_EQ(std::find(stocked.begin(), stocked.end(), unit), stocked.end());
        EXPECT_TRUE(board->GetCell(-1, place)->CellViewObject()->gameObject().activeSelf());
    }
    EXPECT_TRUE(shop->shopAreaView->activeSelf());
}

TEST_F(MergeShopTest, ShowingTheShopShowsTheAreaAndEveryPlace) {
    OpenStockedShop();
    // Clearing leaves the area and the places inactive, so ShowShop has something to turn on.
    shop->ClearShopArea();

    shop->ShowShop();

    EXPECT_TRUE(shop->shopAreaView->activeSelf());
    for (MergeCell* place : shop->ShopCells()) {
        EXPECT_TRUE(place->CellViewObject()->gameObject().activeSelf());
    }
}

} // namespace
} // namespace MergeTest
