/*
 * Checks how the buff table and the table of reward groups are read, and how a buff is drawn from
 * a group. Rows come in either as stored tab-separated text or, through a small subclass, as a
 * grid already split into cells. The draw needs both tables: the group supplies kinds and weights,
 * and the buff table decides whether a drawn kind exists.
 */
#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Buffs::BuffsInfo;
using Game::Buffs::EntityBuffType;
using Game::Buffs::WaveBuffsRewardInfo;

// Opens the table's OnData to the tests, so that a grid with an exact number of cells per row can
// be handed over. The call goes through this-> because the base depends on the template parameter
// and the name would not be found otherwise.
template <class Table>
class Downloaded : public Table {
public:
    using Table::Table;
    void Receive(const Game::Balance::TextTable& grid) { this->OnData(grid); }
};

TEST(BuffsInfoTest, TypeNamesAreCaseSensitiveAndNumbersAreAccepted) {
    BuffsInfo table;
    table.LoadStoredRows("Type\tDesc\tValue 1\tValue 2\nattack\tlower\t9\nAttack\tmore damage\t1.3\n"
                         "Shield\tshield\t0.3\t8\n11\tcrit by number\t2\t0.3\n99\tno kind\t1\n",
                         "buffs.tsv", nullptr);
    // Five rows go in and three stay: "attack" fails on its case and 99 is no kind, while 11 is
    // taken as the number of Crit.
    ASSERT_EQ(table.Buffs().size(), 3u);
    EXPECT_EQ(table.GetBuff("Attack").DescText(), "more damage");
    EXPECT_FLOAT_EQ(table.GetBuff("Shield").Value2(), 8.0f);
    // The header has no third value column, and a value without a column reads as 0.
    EXPECT_FLOAT_EQ(table.GetBuff("Shield").Value3(), 0.0f);
    EXPECT_EQ(table.GetBuff("Crit").DescText(), "crit by number");
    // Compares addresses: a failed lookup returns the table's one shared empty buff, not a fresh
    // copy.
    EXPECT_EQ(&table.GetBuff("attack"), &table.EmptyBuff())
        << "an id that is no kind name gives the empty buff";
    EXPECT_EQ(table.GetBuff("Giant").Type(), EntityBuffType::None);
    EXPECT_EQ(table.EmptyBuff().DescText(), "");
}

TEST(BuffsInfoTest, PicturesByKind) {
    BuffsInfo table;
    // Entered before the rows are loaded, so the test also shows that loading does not clear the
    // pictures.
    table.buffsSprite.emplace_back(EntityBuffType::Armor, "armor", "armor_mono");
    table.LoadStoredRows("Type\nAttack\t\n", "buffs.tsv", nullptr);
    EXPECT_EQ(table.GetBuffSprite(EntityBuffType::Armor), "armor");
    EXPECT_EQ(table.GetBuffSpriteMonochrome(EntityBuffType::Armor), "armor_mono");
    EXPECT_FALSE(table.GetBuffSprite(EntityBuffType::Dodge).has_value());
    EXPECT_EQ(table.buffsSprite.size(), 1u) << "a parse leaves the pictures";
}

TEST(BuffsInfoTest, MissingDescColumnLeavesTheDescriptionAbsent) {
    BuffsInfo table;
    table.LoadStoredRows("Type\tValue 1\nArmor\t0.2\n", "buffs.tsv", nullptr);
    // A missing column leaves the optional unset, which callers can tell apart from a text that is
    // there but empty.
    EXPECT_FALSE(table.GetBuff("Armor").Desc().has_value());
}

TEST(WaveBuffsRewardInfoTest, GroupRowsMustHaveAnOddNumberOfCells) {
    TestSupport::LogCapture log;
    Downloaded<WaveBuffsRewardInfo> table;
    // A row is an id plus pairs of kind and weight, hence an odd count. g4 has 4 cells and g6 has
    // 6, so both are refused; g7 has 7 and only loses its empty pair. In gw the weight "x" costs
    // that pair alone. The lone id g is odd too, but has no pair at all.
    table.Receive({{"Id"},
                   {"g5", "Armor", "3", "Dodge", "1"},
                   {"g4", "Armor", "3", "Dodge"},
                   {"g6", "Armor", "3", "Dodge", "1", ""},
                   {"g7", "Armor", "3", "Dodge", "1", "", ""},
                   {"gw", "Armor", "x", "Crit", "2"},
                   {"g"}});
    ASSERT_EQ(table.BuffsRewards().size(), 3u);
    EXPECT_EQ(table.TryGetRewardInfo("g7")->Buffs().size(), 2u) << "the empty trailing pair is dropped";
    EXPECT_EQ(table.TryGetRewardInfo("gw")->Buffs().size(), 1u);
    EXPECT_EQ(table.TryGetRewardInfo("g4"), nullptr);
    // One error each for g4, g6 and g; the unreadable weight in gw does not count as one.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3u);
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error,
                     "Try parsing WaveBuffsRewardInfo, but the number of columns with cells must be a "
                     "multiple of 2, for buff and weight columns pair."));
    EXPECT_TRUE(log.Contains(Engine::LogType::Error,
                             "Try parsing WaveBuffsRewardInfo, but there are too few fields."));
}

TEST(WaveBuffsRewardInfoTest, WeightedDraw) {
    BuffsInfo buffs;
    buffs.LoadStoredRows("Type\tDesc\nArmor\ta\nDodge\td\n", "buffs.tsv", nullptr);
    WaveBuffsRewardInfo groups;
    groups.LoadStoredRows("Id\ng\tArmor\t3\tDodge\t1\nzero\tArmor\t0\tDodge\t0\nodd\tGiant\t1\n",
                          "groups.tsv", nullptr);
    struct Case {
        const char* group;
        float roll;
        EntityBuffType expected;
    };
    // With weights 3 and 1 the total is 4, so Armor covers rolls below 3/4. 0.74 makes 2.96 and is
    // still Armor; 0.75 makes exactly 3 and already belongs to Dodge. A roll of 1.0 lies past the
    // last share and gives None, as do a zero total, a kind without a row in the buff table and an
    // unknown group.
    const Case cases[] = {
        {"g", 0.0f, EntityBuffType::Armor},  {"g", 0.74f, EntityBuffType::Armor},
        {"g", 0.75f, EntityBuffType::Dodge}, {"g", 0.99f, EntityBuffType::Dodge},
        {"g", 1.0f, EntityBuffType::None},   {"zero", 0.5f, EntityBuffType::None},
        {"odd", 0.5f, EntityBuffType::None}, {"missing", 0.5f, EntityBuffType::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(groups.DrawBuffType(c.group, buffs, c.roll), c.expected) << c.group << " " << c.roll;
    }
}

} // namespace
