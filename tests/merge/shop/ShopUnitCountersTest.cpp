/*
 * Checks that the party counters agree with what the shop holds. Units enter through the units
 * controller's restock and leave through the shop's clear or hide, and the totals are read back
 * from the units controller. A restock or a clear must uncount the units it throws away; hiding
 * must not.
 */
#include "merge/shop/MergeShopAreasFixture.h"

namespace MergeTest {
namespace {

/// The real shop against the real units controller: stocked units count towards the party, and units the
/// shop throws away for good stop counting at once.
class ShopUnitCountersTest : public MergeShopAreasFixture {
protected:
    void OpenStockedShop() {
        SetShopKinds("1\tSpider\n");
        OpenAreas();
        units->RerollShop();
    }
};

TEST_F(ShopUnitCountersTest, AStockedShopCountsItsThreeUnits) {
    OpenStockedShop();

    EXPECT_EQ(units->UnitsCount().Value(), 3);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 3);
}

TEST_F(ShopUnitCountersTest, ARestockReplacesTheCountedUnitsInsteadOfAddingThree) {
    OpenStockedShop();

    // Two further restocks would give 9 if the replaced units were not uncounted first.
    units->RerollShop();
    units->RerollShop();

    EXPECT_EQ(units->UnitsCount().Value(), 3);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 3);
}

TEST_F(ShopUnitCountersTest, ClearingTheShopForTheTileChoiceUncountsItsUnits) {
    OpenStockedShop();

    shop->ClearShopArea();

    EXPECT_EQ(units->UnitsCount().Value(), 0);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 0);
}

TEST_F(ShopUnitCountersTest, HidingTheShopForABattleKeepsTheRecordsAndTheCount) {
    OpenStockedShop();

    shop->HideShop();

    EXPECT_EQ(units->UnitsCount().Value(), 3);
    EXPECT_EQ(Slot().Entities.Count(), 3);
}

TEST_F(ShopUnitCountersTest, AfterABattleStartZeroedTheCountersClearingStaysAtZero) {
    OpenStockedShop();
    // The three units are still in the shop but no longer counted; uncounting them on the clear
    // must stop at 0 and not reach −3.
    units->ResetUnitsCount();

    shop->ClearShopArea();

    EXPECT_EQ(units->UnitsCount().Value(), 0);
    EXPECT_EQ(units->SpawnedUnitsCount().Value(), 0);
}

} // namespace
} // namespace MergeTest
