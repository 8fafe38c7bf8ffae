#include "GameSession.h"
#include "UpgradeChecks.h"
#include "app/TempDataFolder.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "location/tiles/CellsTileCard.h"
#include "merge/MergeSlot.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;
using Game::Progress::LocationState;

/// Seconds of play after the moment of the kill: past one save period of the storage, so what the
/// moment changed is on disk, as it would be for a player whose game is killed a little later.
constexpr double SavePeriodAndAFrame = 1.1;

/// Where the record stood when the game was killed.
struct Stand {
    int location = 0;
    int wave = 0;
    int attempts = 0;
    int units = 0;
};

Stand StandOf(GameSession& game) {
    auto& progress = game.Progress();
    const auto* board = game.Storage().Get<Game::Merge::MergeSlot>();
    return {progress.CurrentLocation, progress.CurrentWave->Value(), progress.WaveAttemptsCount->Value(),
            board == nullptr ? 0 : board->Entities.Count()};
}

class RestartTest : public ::testing::Test {
protected:
    /// Plays with the bot until the location reaches `phase` at wave index `wave` (0-based), lets the
    /// storage's save period pass without the bot, and kills the game there.
    Stand PlayAndKillAt(LocationState phase, int wave) {
        GameSession game(3);
        PlayerBot& bot = game.StartBot(1);
        const bool reached = game.RunUntil(
            [&] {
                return game.InLocation() && game.Progress().LocationState->Value() == phase &&
                       game.Progress().CurrentWave->Value() == wave;
            },
            900.0);
        EXPECT_TRUE(reached) << "never reached " << Game::Progress::ToString(phase) << " at wave " << wave
                             << "; " << bot.stallReason();
        game.StopBot();
        const Stand stand = StandOf(game);
        game.RunUntil([] { return false; }, SavePeriodAndAFrame);
        return stand; // the session ends here without a quit
    }

    /// Starts the game again on the same data folder and enters the location.
    std::unique_ptr<GameSession> Restart() {
        auto game = std::make_unique<GameSession>(4);
        EXPECT_TRUE(game->RunUntil([&] { return game->InLocation(); }, 5.0));
        game->RunUntil([] { return false; }, 1.0); // the location's screens settle
        return game;
    }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
};

TEST_F(RestartTest, AGameKilledDuringAWaveWaitsForTheSameWaveWithTheAttemptCounted) {
    const Stand killed = PlayAndKillAt(LocationState::BattleInProgress, 1);
    ASSERT_EQ(killed.attempts, 1);

    auto game = Restart();
    EXPECT_EQ(game->Progress().LocationState->Value(), LocationState::WaitingBattle);
    EXPECT_EQ(game->Progress().CurrentLocation, killed.location);
    EXPECT_EQ(game->Progress().CurrentWave->Value(), killed.wave);
    EXPECT_EQ(game->Progress().WaveAttemptsCount->Value(), killed.attempts) << "the running attempt counts";
    EXPECT_EQ(StandOf(*game).units, killed.units) << "the army is back on the board";

    // The wave can be fought again from there.
    PlayerBot& bot = game->StartBot(1);
    EXPECT_TRUE(game->RunUntil(
        [&] { return game->Progress().LocationState->Value() == LocationState::BattleInProgress; }, 120.0))
        << bot.stallReason();
    EXPECT_EQ(game->Progress().WaveAttemptsCount->Value(), killed.attempts + 1);
}

TEST_F(RestartTest, AGameKilledAtTheTileChoiceOffersTheTilesAgain) {
    const Stand killed = PlayAndKillAt(LocationState::WaitingChoosingCells, 1);

    auto game = Restart();
    EXPECT_EQ(game->Progress().LocationState->Value(), LocationState::WaitingChoosingCells);
    EXPECT_EQ(game->Progress().CurrentWave->Value(), killed.wave);
    EXPECT_FALSE(game->Visible<Game::Location::Tiles::CellsTileCard>().empty())
        << "the tile offer is open again";

    // Choosing and placing a tile from there goes on to the next battle.
    PlayerBot& bot = game->StartBot(1);
    EXPECT_TRUE(game->RunUntil(
        [&] { return game->Progress().LocationState->Value() == LocationState::WaitingBattle; }, 120.0))
        << bot.stallReason();
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

TEST_F(RestartTest, AGameKilledInTheMenuAfterAPurchaseKeepsItForTheNextLocation) {
    std::vector<int> bought;
    double stars = 0.0;
    {
        GameSession game(3);
        PlayerBot& bot = game.StartBot(1);
        auto upgrades = [&] {
            return game.Storage().Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought;
        };
        ASSERT_TRUE(game.RunUntil([&] { return game.InMenu() && !upgrades().empty(); }, 1200.0))
            << "no upgrade bought in the menu; " << bot.stallReason();
        game.StopBot();
        game.RunUntil([] { return false; }, SavePeriodAndAFrame);
        ASSERT_TRUE(game.InMenu());
        bought = upgrades();
        stars = game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("star");
    } // killed in the menu

    auto game = Restart();
    EXPECT_EQ(game->Progress().CurrentLocation, 2);
    EXPECT_EQ(game->Storage().Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought, bought);
    EXPECT_DOUBLE_EQ(game->Storage().Get<Game::Economy::EconomySlot>()->GetResource("star"), stars)
        << "the stars paid stay paid";
    const BoughtBonus bonus = BonusOf(*game);
    EXPECT_GT(bonus.health + bonus.attack, 0.0f);
    EXPECT_GT(ExpectUnitsUpgraded(*game, bonus), 0) << "no unit in location 2 to look at";
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

} // namespace
} // namespace EndToEnd
