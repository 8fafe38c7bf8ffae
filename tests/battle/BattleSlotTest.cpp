/*
 * Checks how a battle slot keeps its collections and entity upgrades: adding, levelling up and
 * looking up by name, then a trip through a JSON document into a second, fresh slot and a reset
 * that empties both containers.
 */
#include "battle/BattleSlot.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Battle::BattleSlot;
using Game::Battle::CollectionData;

TEST(BattleSlotTest, CollectionsAreAddedOnceAndLevelledUpByExactName) {
    TestSupport::LogCapture log;
    BattleSlot slot;
    slot.AddCollection("Spider", 1);
    slot.AddCollection("Wizard", 0);
    slot.AddCollection("Spider", 5);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Collection Spider already used in Data"));
    ASSERT_EQ(slot.CollectionDataList.size(), 2u);

    std::vector<int> heard;
    slot.CollectionDataList[1]->OnLevelChangedEvent.AddListener(
        [&](const CollectionData& entry) { heard.push_back(entry.Level); });
    // Adding the collections may already have set the flag, so it is cleared here; otherwise the
    // IsDirty check below would prove nothing about the level-up.
    slot.UnsetDirty(0);
    slot.LevelUpCollection("Wizard");
    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_TRUE(slot.IsDirty(0));
    // Names are matched case-sensitively, so this logs an error instead of raising Wizard a second
    // time.
    slot.LevelUpCollection("wizard");
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Collection wizard not found in Data"));

    int level = -1;
    EXPECT_TRUE(slot.TryGetCollectionLevel("Wizard", level));
    EXPECT_EQ(level, 1);
    EXPECT_FALSE(slot.TryGetCollectionLevel("Druid", level));
    // A failed lookup overwrites the output with 0; the 1 from the Wizard lookup does not survive.
    EXPECT_EQ(level, 0);
}

TEST(BattleSlotTest, DocumentRoundTripAndReset) {
    BattleSlot slot;
    slot.AddCollection("Spider", 2);
    slot.EntityUpgrades.Add(4, std::make_shared<BattleSlot::Level>(3));
    const nlohmann::json document = slot.WriteDocument();
    EXPECT_EQ(document.at("CollectionDataList").at(0).at("Collection"), "Spider");
    EXPECT_EQ(document.at("CollectionDataList").at(0).at("Level"), 2);

    BattleSlot loaded;
    loaded.ReadDocument(document);
    loaded.AfterLoad();
    ASSERT_EQ(loaded.CollectionDataList.size(), 1u);
    EXPECT_EQ(loaded.CollectionDataList[0]->Level, 2);
    ASSERT_TRUE(loaded.EntityUpgrades.ContainsKey(4));
    EXPECT_EQ(loaded.EntityUpgrades.Get(4)->Value(), 3);

    loaded.ResetData(false);
    EXPECT_TRUE(loaded.CollectionDataList.empty());
    EXPECT_EQ(loaded.EntityUpgrades.Count(), 0);
}

} // namespace
