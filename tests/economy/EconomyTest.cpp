/*
 * Checks how the economy slot keeps resource amounts and how the controller over it reports
 * changes, prices units and spends. The fixture ties one controller to one slot and one balance
 * container, and turns the controller's events into text lines. A test can therefore change the
 * slot directly and still read what the controller announced. The price tests first load small
 * tables, then ask for a price by the number of units already bought.
 */
#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/SpawnMultipliersInfo.h"
#include "economy/EconomySlot.h"
#include "economy/ResourcesController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Balance::EntityType;
using Game::Economy::EconomySlot;
using Game::Economy::ResourcesController;

class EconomyTest : public ::testing::Test {
protected:
    EconomyTest() : controller(slot, balance) {
        slot.TrackChanges();
        controller.Initialize();
        controller.OnResourceAdded.AddListener([this](const std::string& id, double amount) {
            events.push_back("added " + id + " " + Text(amount));
        });
        controller.OnResourceChanged.AddListener([this](const std::string& id, double amount) {
            events.push_back("changed " + id + " " + Text(amount));
        });
    }

    // Drops the fraction, so 7.5 would read as "7"; the event lines compare exactly only for whole
    // amounts.
    static std::string Text(double amount) { return std::to_string(static_cast<int>(amount)); }

    // Gives Spider a level 1 price of 10 coins and 2 gems, and Wizard a level 1 row with an empty
    // price. The caller's text is one header line followed by one multiplier per line.
    void AddTables(const std::string& multipliers) {
        auto entities = std::make_shared<Game::Balance::BattleEntitiesInfo>();
        entities->LoadStoredRows("Collection\tLevel\tShape\tBase Price\nSpider\t1\ts\tcoin=10, gem=2\n"
                                 "Wizard\t1\ts\t\n",
                                 "entities.tsv", nullptr);
        auto table = std::make_shared<Game::Balance::SpawnMultipliersInfo>();
        table->LoadStoredRows(multipliers, "multipliers.tsv", nullptr);
        // Replaces the whole table list. The multipliers go last, because the missing-table test
        // takes them away with pop_back.
        balance.tables = {entities, table};
    }

    // The slot and the balance stand before the controller because its constructor is given both:
    // members are built in this order and destroyed in reverse.
    EconomySlot slot;
    Game::Balance::BalanceContainer balance;
    ResourcesController controller;
    std::vector<std::string> events;
};

TEST_F(EconomyTest, AddingToAnAbsentIdAndRemovingFromIt) {
    // A removal from an unknown id is refused and does not create the id, while adding 0 does
    // create it and is reported as "added".
    EXPECT_FALSE(slot.TryAddResource("gem", -1));
    EXPECT_FALSE(slot.Resources().ContainsKey("gem"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(slot.TryAddResource("gem", 0));
    EXPECT_TRUE(slot.Resources().ContainsKey("gem"));
    EXPECT_EQ(events, (std::vector<std::string>{"added gem 0"}));
}

TEST_F(EconomyTest, RemovalsNeverGoBelowZero) {
    slot.SetResource("coin", 5);
    // Drops whatever SetResource reported, so that the checks below see only the events of the
    // removals.
    events.clear();
    // 5 - 10 would fall below zero, so the whole removal is refused: it is not cut down to the 5
    // that are there, and no event is raised.
    EXPECT_FALSE(controller.TryAddResource("coin", -10));
    EXPECT_DOUBLE_EQ(slot.GetResource("coin"), 5);
    EXPECT_TRUE(events.empty());
    // Removing exactly what is held is allowed. The event carries the new amount, 0, and not the
    // change of -5.
    EXPECT_TRUE(controller.TryAddResource("coin", -5));
    EXPECT_DOUBLE_EQ(slot.GetResource("coin"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"changed coin 0"}));
    slot.SetResource("coin", -3);
    EXPECT_DOUBLE_EQ(slot.GetResource("coin"), -3) << "SetResource takes any amount";
}

TEST_F(EconomyTest, HasResourceAndHasEnoughResource) {
    // An id the slot does not hold counts as amount 0, which covers a need of 0 or -4 but not of
    // 1.
    EXPECT_TRUE(slot.HasResource("ruby", 0));
    EXPECT_TRUE(slot.HasResource("ruby", -4));
    EXPECT_FALSE(slot.HasResource("ruby", 1));
    EXPECT_TRUE(controller.HasEnoughResource("ruby", 0));
    slot.SetResource("coin", 7);
    EXPECT_TRUE(slot.HasResource("coin", 7));
    EXPECT_FALSE(controller.HasEnoughResource("coin", 7.5));
    // Starts at 1 to show that a failed lookup still overwrites the output, with 0.
    double amount = 1;
    EXPECT_FALSE(slot.TryGetResource("ruby", amount));
    EXPECT_DOUBLE_EQ(amount, 0);
}

TEST_F(EconomyTest, ResetKeepsStarsUnlessFull) {
    slot.SetResource("coin", 120);
    slot.SetResource("star", 7);
    // Clears the mark left by the two SetResource calls, so that the IsDirty check below can be
    // met only by ResetData.
    slot.UnsetDirty(0);
    slot.ResetData(false);
    EXPECT_DOUBLE_EQ(slot.GetResource("coin"), 0);
    EXPECT_DOUBLE_EQ(slot.GetResource("star"), 7);
    EXPECT_TRUE(slot.Resources().ContainsKey("coin")) << "ids stay with amount 0";
    EXPECT_TRUE(slot.IsDirty(0));
    // A full reset zeroes the stars too, yet both ids remain listed.
    slot.ResetData(true);
    EXPECT_DOUBLE_EQ(slot.GetResource("star"), 0);
    EXPECT_EQ(controller.ExistingResources(), (std::vector<std::string>{"coin", "star"}));
}

// The number of units bought is the index into the multiplier list 1, 1.5, 2. One unit bought
// picks 1.5, so 10 coins become 15; ten units bought is past the end and takes the last entry, 2,
// which gives 20.
TEST_F(EconomyTest, UnitPriceUsesTheMultiplierOfUnitsBoughtClampedToTheLast) {
    AddTables("Creature spawn resource multipliers\n1\n1.5\n2\n");
    struct Case {
        int unitsCount;
        float coin;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 15}, Case{2, 20}, Case{10, 20}}) {
        const auto price = controller.GetUnitLevelPrice(EntityType::Spider, 1, c.unitsCount);
        ASSERT_EQ(price.size(), 2u);
        EXPECT_FLOAT_EQ(price.at("coin"), c.coin) << c.unitsCount;
        // One multiplier scales every entry of the price. The base is 10 coins and 2 gems, so gems
        // stay a fifth of the coins: 15 coins go with 3 gems.
        EXPECT_FLOAT_EQ(price.at("gem"), c.coin / 5) << c.unitsCount;
    }
}

TEST_F(EconomyTest, UnitPriceWithMissingTablesOrRowsIsEmpty) {
    TestSupport::LogCapture log;
    // No table is loaded yet; the missing table is logged as an error and the price comes back
    // empty.
    EXPECT_TRUE(controller.GetUnitLevelPrice(EntityType::Spider, 1, 0).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "BattleEntitiesInfo not found."));

    AddTables("Creature spawn resource multipliers\n");
    EXPECT_FLOAT_EQ(controller.GetUnitLevelPrice(EntityType::Spider, 1, 4).at("coin"), 10)
        << "an empty multiplier list multiplies by 1";
    // The entities table has no Spider row of level 2.
    EXPECT_TRUE(controller.GetUnitLevelPrice(EntityType::Spider, 2, 0).empty());
    EXPECT_TRUE(controller.IsEnoughResourcesToSpawn(EntityType::Wizard, 1, 0))
        << "an empty price is affordable";

    // Removes the multipliers and leaves the entities table. The Spider row can still be found,
    // but the price is empty and not the plain base price.
    balance.tables.pop_back();
    EXPECT_TRUE(controller.GetUnitLevelPrice(EntityType::Spider, 1, 0).empty());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "SpawnMultipliersInfo not found."));
}

// With one unit bought the multiplier is 2 and the price 20 coins and 4 gems. The 25 coins would
// cover it but the 3 gems do not, and one short resource is enough to refuse.
TEST_F(EconomyTest, SpendingRemovesEveryPriceEntry) {
    AddTables("Creature spawn resource multipliers\n1\n2\n");
    slot.SetResource("coin", 25);
    slot.SetResource("gem", 3);
    EXPECT_TRUE(controller.IsEnoughResourcesToSpawn(EntityType::Spider, 1, 0));
    EXPECT_FALSE(controller.IsEnoughResourcesToSpawn(EntityType::Spider, 1, 1)) << "4 gems needed";
    // Count 0 uses multiplier 1, so 10 of 25 coins and 2 of 3 gems are taken.
    controller.SpendResourcesForSpawnUnit(EntityType::Spider, 1, 0);
    EXPECT_DOUBLE_EQ(slot.GetResource("coin"), 15);
    EXPECT_DOUBLE_EQ(slot.GetResource("gem"), 1);
}

TEST_F(EconomyTest, DisposeStopsTheEvents) {
    controller.Dispose();
    // The slot is changed directly; before Dispose the controller would have reported this as
    // "added coin 5".
    slot.TryAddResource("coin", 5);
    EXPECT_TRUE(events.empty());
}

} // namespace
