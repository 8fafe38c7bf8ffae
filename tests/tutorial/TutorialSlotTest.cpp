/*
 * Checks that the operations of TutorialSlot mark it dirty, write their fields to a JSON document
 * and are restored when a fresh slot reads it.
 */
#include "tutorial/TutorialSlot.h"

#include <gtest/gtest.h>

namespace {

using Game::Tutorial::TutorialSlot;

TEST(TutorialSlotTest, OperationsMarkTheRecordAndPersistUnderTheirNames) {
    TutorialSlot slot;
    slot.IncTutorialStep();
    EXPECT_TRUE(slot.IsDirty(0));
    slot.SetMerged();
    slot.CompleteTutorial();
    const nlohmann::json document = slot.WriteDocument();
    // Keys are spelled out because a renamed field would no longer match documents already
    // written.
    EXPECT_EQ(document.at("TutorialStep"), 1);
    EXPECT_EQ(document.at("isMerged"), true);
    EXPECT_EQ(document.at("IsTutorialCompleted"), true);

    TutorialSlot loaded;
    loaded.ReadDocument(document);
    EXPECT_EQ(loaded.TutorialStep, 1);
    EXPECT_TRUE(loaded.isMerged);
}

} // namespace
