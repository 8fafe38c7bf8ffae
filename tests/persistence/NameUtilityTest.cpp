/*
 * Checks, on literal names, how the type and the name of a record are shortened, joined into one
 * full name and split again.
 */
#include "persistence/NameUtility.h"

#include <gtest/gtest.h>

namespace Game::Persistence {
namespace {

TEST(NameUtilityTest, UnifyTypeRemovesEveryOccurrenceOfSlot) {
    EXPECT_EQ(NameUtility::UnifyType("ProgressSlot"), "Progress");
    EXPECT_EQ(NameUtility::UnifyType("GlobalUpgradesSlot"), "GlobalUpgrades");
    // Removal is not limited to a suffix: all three occurrences go and only X is left.
    EXPECT_EQ(NameUtility::UnifyType("SlotSlotXSlot"), "X");
    EXPECT_EQ(NameUtility::UnifyType("Settings"), "Settings");
}

TEST(NameUtilityTest, FullNamesOfUniqueAndNamedRecords) {
    EXPECT_EQ(NameUtility::GetFullName("ProgressSlot", "Progress", '_'), "Progress");
    EXPECT_EQ(NameUtility::GetFullName("HeroSlot", "knight", '_'), "Hero_knight");
    // A blank name falls back to the unified type, while a real name is kept as it is.
    EXPECT_EQ(NameUtility::UnifySlot("HeroSlot", " "), "Hero");
    EXPECT_EQ(NameUtility::UnifySlot("HeroSlot", "knight"), "knight");
}

TEST(NameUtilityTest, SeparateFullNameSplitsAtTheFirstSeparator) {
    struct Case {
        const char* full;
        const char* type;
        const char* name;
    };
    // Without a separator the whole text serves as both type and name. Later separators stay in
    // the name, and a leading one gives an empty type.
    for (const Case& c : {Case{"Progress", "Progress", "Progress"}, Case{"Hero_knight", "Hero", "knight"},
                          Case{"Hero_dark_knight", "Hero", "dark_knight"}, Case{"_x", "", "x"}}) {
        std::string type;
        std::string name;
        NameUtility::SeparateFullName(c.full, '_', type, name);
        EXPECT_EQ(type, c.type) << c.full;
        EXPECT_EQ(name, c.name) << c.full;
    }
}

} // namespace
} // namespace Game::Persistence
