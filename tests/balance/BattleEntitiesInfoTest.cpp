/*
 * Checks how text rows of the entity table turn into typed entries and which bad cells are
 * reported, then how entries, unit icons and entity type names are looked up. Tests build a small
 * table with Tsv, writing '|' between cells, and pass it to Load, which fills the table and
 * returns the content problems found. Lookup in the entity table ignores letter case, while icons
 * and type names need the exact spelling.
 */
#include "balance/BattleEntitiesInfo.h"

#include "TableTestSupport.h"
#include "balance/UnitIconsInfo.h"

#include <gtest/gtest.h>

namespace {

using namespace Game::Balance;
using BalanceTests::Load;
using BalanceTests::Tsv;

const std::string Header =
    "Collection|Level|Shape|HP|Attack Rate|Damage Type|Attack Type|Ability Type|Reward|Base Price";

TEST(BattleEntitiesInfoTest, ReadsRowsAndSkipsRowsWithoutAWholeLevel) {
    BattleEntitiesInfo table;
    // Rows are numbered from 1 with the header as row 1, so the first Skeleton is row 2, the level
    // 'two' is on row 3 and Golem is row 4. The level '2.0' counts as whole and gives 2; 'two'
    // drops its row.
    const ContentProblems problems =
        Load(table, Tsv({
                        Header,
                        "Skeleton|2.0|default_1x1|12.5|1.5|magicnormal|range|_heal|coin=5, star=1|",
                        "Skeleton|two|default_1x1|1|1|||||",
                        "Golem|1|big|x|1|Fire|Melee|None||coin 10",
                        "",
                    }));
    ASSERT_EQ(table.Infos().size(), 2u);
    const BattleEntityInfo& skeleton = table.Infos()[0];
    EXPECT_EQ(skeleton.Id(), BattleEntityDescriptor("Skeleton", 2));
    EXPECT_FLOAT_EQ(skeleton.HP(), 12.5f);
    EXPECT_EQ(skeleton.DamageType(), DamageType::MagicNormal);
    EXPECT_EQ(skeleton.AttackType(), BattleAttackType::Range);
    EXPECT_EQ(skeleton.AbilityType(), BattleAbilityType::None)
        << "the underscore belongs to member names only";
    ASSERT_EQ(skeleton.Reward().size(), 2u);
    EXPECT_EQ(skeleton.Reward()[1].Id, "star");
    EXPECT_TRUE(skeleton.BasePrice().empty());

    const BattleEntityInfo& golem = table.Infos()[1];
    // HP 'x' cannot be read and becomes 0, but the row is kept; an unreadable level is what drops
    // a row.
    EXPECT_FLOAT_EQ(golem.HP(), 0.0f);
    EXPECT_EQ(golem.DamageType(), DamageType::Unknown);
    EXPECT_TRUE(golem.Reward().empty()) << "a blank reward pays nothing";
    ASSERT_EQ(golem.BasePrice().size(), 1u);
    EXPECT_FLOAT_EQ(golem.BasePrice()[0].Value, 10.0f);
    EXPECT_FLOAT_EQ(golem.Speed(), 0.0f) << "a missing column reads as 0";

    // The columns the header lacks are reported on the header row.
    ContentProblems rowProblems;
    // Missing-column problems on row 1 are set aside here, so the indexes used further down count
    // problems of data rows alone.
    bool speedReported = false;
    for (const ContentProblem& problem : problems) {
        if (problem.row == 1) {
            speedReported = speedReported || problem.column == "Speed";
        } else {
            rowProblems.push_back(problem);
        }
    }
    EXPECT_TRUE(speedReported);
    EXPECT_EQ(problems.size() - rowProblems.size(), 13u) << "23 columns are read, 10 are in the header";

    // The unknown ability, the skipped row, the unreadable HP and the unknown damage type are reported
    // with their rows; the empty last line is not.
    ASSERT_EQ(rowProblems.size(), 4u);
    EXPECT_EQ(rowProblems[0].row, 2);
    EXPECT_EQ(rowProblems[0].column, "Ability Type");
    EXPECT_EQ(rowProblems[1].row, 3);
    EXPECT_EQ(rowProblems[2].row, 4);
    EXPECT_EQ(rowProblems[2].column, "HP");
    EXPECT_EQ(rowProblems[3].column, "Damage Type");
    EXPECT_EQ(rowProblems[3].file, "test.tsv");
}

TEST(BattleEntitiesInfoTest, LookupIgnoresLetterCaseAndReturnsTheFirstOfEqualRows) {
    BattleEntitiesInfo table;
    // Rows may end early: these have 4 cells under a header of 10. Both Skeleton rows share name
    // and level, and the one with shape 'first' wins.
    Load(table, Tsv({Header, "Skeleton|1|first|10", "Skeleton|1|second|20", "Spider|1|s|5"}));
    const BattleEntityInfo* found = table.TryGetBattleEntityInfo("skeleton", 1);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Shape(), "first");
    EXPECT_EQ(table.TryGetBattleEntityInfo(EntityType::Spider, 1)->Shape(), "s");
    EXPECT_EQ(table.TryGetBattleEntityInfo("Skeleton", 2), nullptr);
}

TEST(UnitIconsInfoTest, LookupIsCaseSensitive) {
    UnitIconsInfo icons;
    icons.unitIcons = {{"Wizard", "icon_wizard"}};
    EXPECT_EQ(icons.GetUnitIcon("Wizard"), "icon_wizard");
    EXPECT_FALSE(icons.GetUnitIcon("wizard").has_value());
}

TEST(EntityTypeTest, NamesAreTheTextForm) {
    EXPECT_EQ(ToString(EntityType::SkeletonArcher), "SkeletonArcher");
    EXPECT_EQ(ToString(EntityType::Ninja), "Ninja");
    EntityType type = EntityType::Unknown;
    EXPECT_TRUE(TryParseEntityType("Gargoyle", type));
    EXPECT_EQ(type, EntityType::Gargoyle);
    EXPECT_FALSE(TryParseEntityType("gargoyle", type));
    EXPECT_TRUE(IsEnemyType(EntityType::Healer));
    EXPECT_TRUE(IsUnitType(EntityType::Assassin));
}

} // namespace
