/*
 * Checks the texts, the affordability test and the payment of a price, which is a list of resource
 * and amount items that may name one resource more than once. Amounts are set in the economy slot
 * and read through the controller tied to it. The log is captured because an empty price and a
 * refused payment are also reported as errors.
 */
#include "economy/ResourcePrice.h"

#include "balance/BalanceContainer.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "localization/Localizator.h"
#include "support/LogCapture.h"
#include "support/ScopedLocalization.h"

#include <gtest/gtest.h>

namespace {

using Game::Balance::KeyValueItem;
using Game::Economy::ResourcePrice;

class ResourcePriceTest : public ::testing::Test {
protected:
    ResourcePriceTest() : resources(economy, balance) { resources.Initialize(); }
    // Runs before the members are destroyed, so the controller is disposed while its slot still
    // exists.
    ~ResourcePriceTest() override { resources.Dispose(); }

    TestSupport::LogCapture log;
    TestSupport::ScopedLocalization localization;
    Game::Balance::BalanceContainer balance;
    Game::Economy::EconomySlot economy;
    Game::Economy::ResourcesController resources;
};

// Each label item starts with a space and shows its amount without trailing zeros. The shortage
// text leaves the amounts out and joins the names with commas; for an empty price its heading
// remains while the label is empty.
TEST_F(ResourcePriceTest, TextsNameEveryItem) {
    struct Case {
        ResourcePrice::Price price;
        const char* label;
        const char* shortage;
    };
    const Case cases[] = {
        {{{"coin", 50}}, " <sprite name=coin> 50", "Not enough\n<sprite name=coin>coins"},
        // A resource the tables give no name shows its id.
        {{{"coin", 12.5f}, {"wood", 3}},
         " <sprite name=coin> 12.5 <sprite name=wood> 3",
         "Not enough\n<sprite name=coin>coins, <sprite name=wood>wood"},
        {{}, "", "Not enough\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcePrice::Label(c.price), c.label);
        EXPECT_EQ(ResourcePrice::ShortageText(c.price), c.shortage);
    }
}

TEST_F(ResourcePriceTest, ShortageSpeaksThePlayersLanguage) {
    Game::Localization::Localizator::SetLanguage(Game::Localization::Language::Russian);
    EXPECT_EQ(ResourcePrice::ShortageText({{"coin", 50}, {"star", 2}}),
              "Не хватает\n<sprite name=coin>монет, <sprite name=star>звёзд");
}

TEST_F(ResourcePriceTest, AffordableWhenEveryResourceCoversItsItems) {
    economy.SetResource("coin", 40);
    economy.SetResource("wood", 2);
    struct Case {
        ResourcePrice::Price price;
        bool affordable;
    };
    // Items of the same resource are summed before the comparison: 30 and 30 coins need 60, more
    // than the 40 held, though each item alone would fit. The gem was never set and counts as 0.
    const Case cases[] = {
        {{{"coin", 40}}, true},
        {{{"coin", 41}}, false},
        {{{"coin", 10}, {"wood", 3}}, false},
        {{{"gem", 1}}, false},
        {{{"coin", 30}, {"coin", 30}}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResourcePrice::IsAffordable(resources, c.price), c.affordable)
            << KeyValueItem::ToString(c.price);
    }
    // Must come before the empty price is tried: being too expensive is no error, but an empty
    // price is logged as one and is not affordable.
    EXPECT_FALSE(log.Contains(Engine::LogType::Error, "Price is NOT correct "));
    EXPECT_FALSE(ResourcePrice::IsAffordable(resources, {}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Price is NOT correct "));
}

TEST_F(ResourcePriceTest, PayingRemovesEveryItemOrNothing) {
    economy.SetResource("coin", 40);
    economy.SetResource("wood", 5);

    // The 40 coins cover 30 but the 5 wood do not cover 6. The coins must stay at 40, so every
    // item has to be checked before the first is removed.
    EXPECT_FALSE(ResourcePrice::TryPay(resources, {{"coin", 30}, {"wood", 6}}));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "not enough resources"));
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 40.0);

    // Wood is matched exactly, 5 for 5, and ends at 0.
    EXPECT_TRUE(ResourcePrice::TryPay(resources, {{"coin", 30}, {"wood", 5}}));
    EXPECT_DOUBLE_EQ(economy.GetResource("coin"), 10.0);
    EXPECT_DOUBLE_EQ(economy.GetResource("wood"), 0.0);
}

} // namespace
