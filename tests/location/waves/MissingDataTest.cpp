/*
 * Takes one balance table out of the harness at a chosen moment and checks that the battle logs
 * the loss and carries on. Whether the removal comes before Open(), after it or after StartWave()
 * decides which step has to do without the table. The last test keeps the tables and uses a
 * location whose rows are mostly unusable.
 */
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntityObjectsContainer.h"
#include "location/waves/BattleControllerFixture.h"

#include <algorithm>

namespace BattleControllerTest {
namespace {

using Engine::LogType;

/// Balance assets taken away one at a time: each loss is reported on the battle channel and the battle
/// goes on with what is left.
class MissingDataTest : public BattleControllerFixture {
protected:
    // Matches by concrete type through dynamic_cast. If no such table is present nothing is
    // removed and no check fails, so a test has to assert the effect.
    template <class Table>
    void RemoveTable() {
        auto& tables = harness->balance().tables;
        std::erase_if(tables, [](const auto& table) { return dynamic_cast<Table*>(table.get()) != nullptr; });
    }

    // The type, the tag and the full text must all match; a message that merely contains the words
    // does not count.
    bool Reported(const std::string& message) const {
        return std::any_of(log.entries.begin(), log.entries.end(), [&](const Engine::LogEntry& entry) {
            return entry.type == LogType::Error && entry.tag == "Battle" && entry.message == message;
        });
    }
};

TEST_F(MissingDataTest, WithoutEntityTemplatesTheWaveStartsEmptyAndIsWon) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    // Removed only after the board was built, so the saved spider already stands there. Without it
    // the empty wave would count as lost.
    RemoveTable<Game::Battle::BattleEntityObjectsContainer>();

    battle->StartWave();
    Step();

    EXPECT_TRUE(Reported("BattleEntityObjectsContainer not found."));
    EXPECT_TRUE(battle->Enemies().empty());
    EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{{true, 1}}));
}

TEST_F(MissingDataTest, WithoutTheEntityTableADyingEnemyPaysNothing) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    // The enemies are already spawned, so the missing table can affect only the reward.
    RemoveTable<Game::Balance::BattleEntitiesInfo>();

    Kill({battle->Enemies()[0]});

    EXPECT_TRUE(Reported("BattleEntitiesInfo not found."));
    EXPECT_EQ(Resource("coin"), 0.0);
    EXPECT_TRUE(flying.flights.empty());
}

TEST_F(MissingDataTest, WithoutTheWaveTableTheLocationHasNoWaves) {
    RemoveTable<Game::Balance::BattleWavesInfo>();
    Open();

    EXPECT_EQ(battle->GetWavesCount(), 0);
    EXPECT_EQ(battle->GetPreviousWave(), nullptr);
    EXPECT_TRUE(Reported("BattleWavesInfo not found."));
}

TEST_F(MissingDataTest, SkippedWaveRowsAreReportedOnTheBattleChannel) {
    Progress().CurrentLocation = 2;
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();

    battle->StartWave();

    // Of the four rows in location 2 only the last gets through: Dragon is unknown, skeleton fails
    // on its lower-case s, and Spider is known but not an enemy.
    for (const char* message : {"Unknown entity type 'Dragon'.", "Unknown entity type 'skeleton'.",
                                "Try spawn 'Spider', but this entity is not enemy."}) {
        EXPECT_TRUE(Reported(message)) << message;
    }
    ASSERT_EQ(battle->Enemies().size(), 1u);
    EXPECT_EQ(battle->Enemies()[0]->Type(), EntityType::Skeleton);
    EXPECT_EQ(harness->Units().size(), 1u) << "the spider sent as an enemy was despawned";
    EXPECT_TRUE(battle->IsWaveInProgress().Value());
}

} // namespace
} // namespace BattleControllerTest
