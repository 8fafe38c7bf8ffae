/*
 * Checks how buffs get onto a unit and what can be read back from them. The fixture fills a
 * balance container with a small buff table and creates a bare unit; the adding controller looks a
 * kind up in that table, puts the holder component on the unit if needed and hands it the buff.
 * The tests then read the holder directly or through the static lookups for crit, ricochet and
 * chain lightning. The rounding test leaves table and controller out and gives its values straight
 * to a holder.
 */
#include "buffs/BuffAddingController.h"
#include "buffs/BuffsInfo.h"
#include "buffs/EntityBuffViewController.h"
#include "buffs/controller/ChainLightningBuffController.h"
#include "buffs/controller/CritBuffController.h"
#include "buffs/controller/RicochetOrSplashBuffController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/ContentPath.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Buffs::BuffAddingController;
using Game::Buffs::BuffValueInfo;
using Game::Buffs::EntityBuffType;
using Game::Buffs::EntityBuffViewController;

class BuffHolderTest : public ::testing::Test {
protected:
    // The runtime is a member, so it is already running when this body creates the unit. Only four
    // kinds get a row, which leaves the others for the tests of refused buffs.
    BuffHolderTest() {
        auto table = std::make_shared<Game::Buffs::BuffsInfo>();
        table->LoadStoredRows("Type\tDesc\tValue 1\tValue 2\tValue 3\tValue 4\n"
                              "Attack\t\t1.3\t0\t0\t0\n"
                              "Armor\t\t0.2\t0\t0\t0\n"
                              "Crit\t\t2\t0.3\t0\t0\n"
                              "Dodge\t\t0.2\t0\t0\t0\n",
                              "buffs.tsv", nullptr);
        balance.tables = {table};
        unit = &Engine::GameObject::Create("Unit");
    }

    // Looked up anew on each call, because the component does not exist until a first buff has
    // been accepted; before that the result is null.
    EntityBuffViewController* Holder() const { return unit->GetComponent<EntityBuffViewController>(); }

    Engine::Runtime runtime;
    Game::Balance::BalanceContainer balance;
    Engine::GameObject* unit = nullptr;
};

TEST_F(BuffHolderTest, SameKindIsRefusedAndAnnouncedOnce) {
    const BuffAddingController adding(balance);
    EXPECT_TRUE(adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Armor)); // adds the holder too
    ASSERT_NE(Holder(), nullptr);
    int raised = 0;
    // The listener joins after the first Armor, so the count covers only what follows: 0 after the
    // refused second Armor, 1 after Dodge.
    Holder()->OnBuffsChanged().AddListener([&raised] { ++raised; });
    EXPECT_FALSE(adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Armor));
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(Holder()->Buffs().size(), 1u);
    EXPECT_TRUE(adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Dodge));
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Shield)); // no such row
    EXPECT_FALSE(adding.TryAddBuffToEntityObject(*unit, EntityBuffType::None));
}

TEST_F(BuffHolderTest, MissingTableAddsNothing) {
    const Game::Balance::BalanceContainer empty;
    // The refusal has to come before the holder is added; a unit that got no buff must not be left
    // with an empty component.
    EXPECT_FALSE(BuffAddingController(empty).TryAddBuffToEntityObject(*unit, EntityBuffType::Armor));
    EXPECT_EQ(Holder(), nullptr);
}

TEST_F(BuffHolderTest, MarksFollowTheListAndSkipKindsWithoutOne) {
    const BuffAddingController adding(balance);
    // Attack gives the sword mark and Crit has none, so two buffs yield one mark. Dodge then lands
    // behind the sword, in the order of adding.
    adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Attack);
    adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Crit);
    EXPECT_EQ(Holder()->GetBuffsString(), "<sprite name=sword>");
    adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Dodge);
    EXPECT_EQ(Holder()->GetBuffsString(), "<sprite name=sword><sprite name=dodge>");
}

TEST_F(BuffHolderTest, EveryMarkNamesAPictureTheGameHas) {
    std::string rows = "Type\tDesc\tValue 1\tValue 2\tValue 3\tValue 4\n";
    // One row for each named kind, so that no kind is refused for want of a row.
    for (const auto& [type, name] : Game::Buffs::EntityBuffTypeNames) {
        rows += std::string(name) + "\t\t1\t1\t1\t1\n";
    }
    auto table = std::make_shared<Game::Buffs::BuffsInfo>();
    table->LoadStoredRows(rows, "buffs.tsv", nullptr);
    // Takes the place of the fixture's four-row table, with which the other kinds would be turned
    // down.
    balance.tables = {table};
    const BuffAddingController adding(balance);
    for (const auto& [type, name] : Game::Buffs::EntityBuffTypeNames) {
        adding.TryAddBuffToEntityObject(*unit, type);
    }
    ASSERT_NE(Holder(), nullptr);

    std::vector<std::string> names;
    const std::string marks = Holder()->GetBuffsString();
    const std::string open = "<sprite name=";
    // Cuts the name out of each mark. For "<sprite name=sword>" at 0 the opening is 13 characters
    // long, so the name starts at 13, the '>' is found at 18 and 5 characters are taken. Searching
    // on from at + 1 keeps the same mark from being found twice.
    for (std::size_t at = marks.find(open); at != std::string::npos; at = marks.find(open, at + 1)) {
        const std::size_t start = at + open.size();
        names.push_back(marks.substr(start, marks.find('>', start) - start));
    }
    // The order counts as well: the buffs were added in the order of the name table and the marks
    // follow the list. A new kind with a mark must be entered here at its place.
    EXPECT_EQ(names, (std::vector<std::string>{"sword", "heart", "multistrike", "vampirism", "armor_up",
                                               "dodge", "aura_sword", "aura_glass"}));
    for (const std::string& name : names) {
        EXPECT_TRUE(std::filesystem::exists(Engine::ContentPath::Get("art") / (name + ".svg"))) << name;
    }
}

TEST_F(BuffHolderTest, LookupsFallBackWithoutHolderOrBuff) {
    // Without a holder the lookups give neutral values: a multiplier of 1 changes no damage, a
    // chance of 0 never crits, and the chain lightning parameters are an empty optional.
    EXPECT_EQ(Game::Buffs::CritBuffController::TryGetCritDamageMultiplier(nullptr), 1.0f);
    EXPECT_EQ(Game::Buffs::CritBuffController::TryGetCritChance(nullptr), 0.0f);
    EXPECT_FALSE(Game::Buffs::ChainLightningBuffController::TryGetChainLightningBuffParams(nullptr));
    const BuffAddingController adding(balance);
    adding.TryAddBuffToEntityObject(*unit, EntityBuffType::Crit);
    // The Crit row reads 2 and 0.3, so the chance comes from the second value.
    EXPECT_FLOAT_EQ(Game::Buffs::CritBuffController::TryGetCritChance(Holder()), 0.3f);
    EXPECT_EQ(Game::Buffs::RicochetOrSplashBuffController::TryGetRicochetsCount(Holder()), 0);
}

// Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and 0.5 gives 0. A ricochet count
// may end up at 0 or below, while a chain count is raised to 1.
TEST(BuffRoundingTest, CountsRoundHalvesToEvenAndChainCountsAreAtLeastOne) {
    struct Row {
        float value;
        int ricochets;
    };
    for (const Row row :
         {Row{2.5f, 2}, Row{3.5f, 4}, Row{2.4f, 2}, Row{2.6f, 3}, Row{0.5f, 0}, Row{-1.5f, -2}}) {
        // Each row gets its own runtime and holder, so no buff of the row before is left to answer
        // the lookup.
        Engine::Runtime runtime;
        EntityBuffViewController& holder =
            Engine::GameObject::Create("Unit").AddComponent<EntityBuffViewController>();
        const BuffValueInfo ricochet(EntityBuffType::RicochetOrSplash, {}, row.value, 0, 0, 0);
        // The tested value sits first in the ricochet buff but second in the chain lightning buff,
        // where it is the number of targets.
        const BuffValueInfo chain(EntityBuffType::ChainLightning, {}, 0.1f, row.value, 0.4f, 0);
        holder.AddBuff(ricochet);
        holder.AddBuff(chain);
        EXPECT_EQ(Game::Buffs::RicochetOrSplashBuffController::TryGetRicochetsCount(&holder), row.ricochets)
            << row.value;
        const auto params =
            Game::Buffs::ChainLightningBuffController::TryGetChainLightningBuffParams(&holder);
        ASSERT_TRUE(params);
        // The same rounding with a lower bound: 3.5 stays 4, but 0.5 rounds to 0 and -1.5 to -2,
        // and both become 1.
        EXPECT_EQ(params->MaximumTargetsCount, std::max(1, row.ricochets));
        // The remaining values, 0.1, 0.4 and 0, all round to 0, so a frequency of 1 can only come
        // from the lower bound.
        EXPECT_EQ(params->StrikeFrequency, 1);
    }
}

} // namespace
