/*
 * Checks the saved state of the merge board by itself, without a scene or controller: unlocking
 * cells, moving and removing unit records, change tracking and the round trip through a JSON
 * document. Each test starts from one saved unit and a clean change flag, so a set flag comes from
 * the calls of the test itself.
 */
#include "merge/MergeSlot.h"

#include <gtest/gtest.h>

namespace {

using Game::Buffs::EntityBuffType;
using Game::Merge::MergeEntityState;
using Game::Merge::MergeSlot;

class MergeSlotTest : public ::testing::Test {
protected:
    MergeSlotTest() {
        slot.TrackChanges();
        slot.Entities.Add(std::make_shared<MergeEntityState>("Spider", 2, 3, 4));
        // Adding the unit counts as a change, so the flag is cleared after it.
        slot.UnsetDirty(0);
    }
    MergeSlot slot;
};

// The second call for the same cell must replace the buff, not add another record.
TEST_F(MergeSlotTest, UnlockingAKnownCellUpdatesItsRecord) {
    slot.UnlockCell(2, 0, EntityBuffType::Armor);
    slot.UnlockCell(2, 0, EntityBuffType::Crit);
    ASSERT_EQ(slot.CellStates.Count(), 1);
    EXPECT_EQ(slot.CellStates.Value()[0]->BuffType, EntityBuffType::Crit);
    EXPECT_TRUE(slot.CellStates.Value()[0]->IsEnable.Value());
    EXPECT_TRUE(slot.IsDirty(0));
}

TEST_F(MergeSlotTest, MovingAndRemovingWhereNoUnitStandsChangesNothing) {
    slot.MoveCell(0, 0, 1, 1);
    slot.RemoveCell(0, 0);
    EXPECT_FALSE(slot.IsDirty(0));
    EXPECT_EQ(slot.Entities.Count(), 1);

    slot.MoveCell(3, 4, 1, 1);
    EXPECT_EQ(slot.Entities.Value()[0]->X, 1);
    EXPECT_TRUE(slot.IsDirty(0));
    // Removing by the new position shows that the move really changed where the record is found.
    slot.RemoveCell(1, 1);
    EXPECT_EQ(slot.Entities.Count(), 0);
}

TEST_F(MergeSlotTest, DocumentHoldsThePlainValues) {
    slot.UnlockCell(2, 0, EntityBuffType::Armor);
    const nlohmann::json document = slot.WriteDocument();
    const nlohmann::json& unit = document.at("Entities").at(0);
    EXPECT_EQ(unit.at("Id"), "Spider");
    EXPECT_EQ(unit.at("Level"), 2);
    EXPECT_EQ(unit.at("X"), 3);
    EXPECT_EQ(unit.at("Y"), 4);
    EXPECT_EQ(unit.at("Rotation"), 0);
    const nlohmann::json& cell = document.at("CellStates").at(0);
    // The buff is written as its number, 5 for Armor, so renumbering the enum would change the
    // meaning of existing saves.
    EXPECT_EQ(cell.at("BuffType"), 5);
    EXPECT_EQ(cell.at("IsEnable"), true);

    MergeSlot loaded;
    loaded.ReadDocument(document);
    // AfterLoad follows ReadDocument before the loaded slot is used.
    loaded.AfterLoad();
    ASSERT_EQ(loaded.Entities.Count(), 1);
    EXPECT_EQ(loaded.Entities.Value()[0]->Id(), "Spider");
    EXPECT_EQ(loaded.Entities.Value()[0]->Level.Value(), 2);
    loaded.ResetData(false);
    EXPECT_EQ(loaded.Entities.Count(), 0);
    EXPECT_EQ(loaded.CellStates.Count(), 0);
}

} // namespace
