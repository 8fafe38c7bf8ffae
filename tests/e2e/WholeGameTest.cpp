#include "GameSession.h"
#include "UpgradeChecks.h"
#include "app/TempDataFolder.h"
#include "balance/EntityType.h"
#include "battle/BattleEntity.h"
#include "economy/EconomySlot.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/resources/ResourceUI.h"
#include "menu/MenuFightView.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;
using Game::Progress::LocationState;

/// What the test saw of one played location: the phases it went through (each change once), the highest
/// level of a unit on the board (units are bought and stocked at level 1, so a higher one was merged), and
/// whether the end popup came up.
struct Watched {
    std::vector<LocationState> phases;
    int highestBoardUnitLevel = 0;
    bool endPopupShown = false;
    std::string menuLocationLabel;
    bool coinFlewInBattle = false;  ///< a killed enemy's coins flew out
    bool starsFlewAtTheEnd = false; ///< the stars the end popup paid flew out
};

/// Two seeded runs, each played to the end of location 1 (the tile offer never holds a tile that cannot
/// be placed, so no run may end stuck at the tile choice); the bot buys upgrades in the first only.
struct BotRun {
    std::uint64_t seed;
    bool buyUpgrades;
};
constexpr BotRun Runs[] = {{1, true}, {6, false}};

TEST(WholeGameTest, TheBotPlaysTheFirstLocationToItsEndAndStartsTheNextFromTheMenu) {
    for (const BotRun& run : Runs) {
        SCOPED_TRACE(run.seed);
        StartupTests::TempDataFolder data;
        TestSupport::LogCapture log;
        GameSession game(run.seed);
        PlayerBot& bot = game.StartBot(1, run.buyUpgrades);
        Watched watched;
        game.afterFrame = [&] {
            if (game.ActiveScene() == "Menu") {
                for (const auto* fight : game.Visible<Game::Menu::MenuFightView>()) {
                    watched.menuLocationLabel = fight->locationIndexLabel->text;
                }
            }
            if (!game.InLocation()) {
                return;
            }
            const LocationState phase = game.Progress().LocationState->Value();
            if (watched.phases.empty() || watched.phases.back() != phase) {
                watched.phases.push_back(phase);
            }
            if (phase == LocationState::WaitingBattle) {
                for (const auto* unit : game.Visible<Game::Battle::BattleEntity>()) {
                    if (Game::Balance::IsUnitType(unit->Type())) {
                        watched.highestBoardUnitLevel =
                            std::max(watched.highestBoardUnitLevel, unit->Level());
                    }
                }
            }
            for (const auto* label : game.Visible<Game::Location::Resources::ResourceUI>()) {
                const bool inBattle = phase == LocationState::BattleInProgress;
                watched.coinFlewInBattle |= inBattle && label->Resource() == "coin";
                watched.starsFlewAtTheEnd |= label->Resource() == "star";
            }
            for (const auto* popup : game.Visible<Game::Location::BattleScreen::BattleEndPopup>()) {
                watched.endPopupShown |=
                    popup->button.Get() != nullptr && popup->button->gameObject().activeInHierarchy();
            }
        };

        ASSERT_TRUE(game.RunUntil([&] { return bot.outcome() != PlayerBot::Outcome::Playing; }, 1200.0))
            << "the bot did not finish the location in 20 minutes of game time";
        ASSERT_EQ(bot.outcome(), PlayerBot::Outcome::Done) << bot.stallReason();

        // Every wave of location 1 fought and won, in order.
        const std::vector<std::string> expected = {"location 1 wave 1/5: won", "location 1 wave 2/5: won",
                                                   "location 1 wave 3/5: won", "location 1 wave 4/5: won",
                                                   "location 1 wave 5/5: won"};
        const auto& lines = bot.report().Lines();
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(lines[i].rfind(expected[i], 0), 0u) << lines[i];
            // The powers the bot saw when it pressed start: its army's label and the wave's enemies.
            EXPECT_NE(lines[i].find(", army "), std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].find(", enemies 0"), std::string::npos) << lines[i];
        }
        // A tile was placed after every won wave but the last: each placement (CellsPlaced, passed within
        // the drop) takes the location from the tile choice back to the wait for a battle.
        int tilesPlaced = 0;
        for (std::size_t i = 1; i < watched.phases.size(); ++i) {
            tilesPlaced += watched.phases[i - 1] == LocationState::WaitingChoosingCells &&
                           watched.phases[i] == LocationState::WaitingBattle;
        }
        EXPECT_EQ(tilesPlaced, 4);
        EXPECT_EQ(std::count(watched.phases.begin(), watched.phases.end(), LocationState::BattleInProgress),
                  5);
        EXPECT_GE(watched.highestBoardUnitLevel, 2) << "no two units were merged by dragging";
        EXPECT_TRUE(watched.endPopupShown);
        EXPECT_TRUE(watched.coinFlewInBattle);
        EXPECT_TRUE(watched.starsFlewAtTheEnd);

        // Back in the menu, and from there into location 2 at its first wave.
        const std::vector<std::string> road = {"Game", "SceneLoader", "Location_1",
                                               "Menu", "SceneLoader", "Location_1"};
        EXPECT_EQ(game.loadedScenes, road);
        EXPECT_EQ(watched.menuLocationLabel, "Location 2");
        EXPECT_EQ(game.Progress().CurrentLocation, 2);
        EXPECT_EQ(game.Progress().CurrentWave->Value(), 0);

        // The stars of location 1 bought global upgrades in the menu (through the pointer), and the
        // units of location 2 carry them; with --no-upgrades the stars stay.
        const auto& bought = game.Storage().Get<Game::Economy::GlobalUpgradesSlot>()->UpgradesBought;
        const double stars = game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("star");
        if (run.buyUpgrades) {
            EXPECT_EQ(bought, (std::vector<int>{1, 2})) << "4 stars buy the two cheapest upgrades";
            EXPECT_DOUBLE_EQ(stars, 0.0);
        } else {
            EXPECT_TRUE(bought.empty());
            EXPECT_DOUBLE_EQ(stars, 4.0);
        }
        game.RunUntil([] { return false; }, 1.0); // the shop of location 2 is stocked
        const BoughtBonus bonus = BonusOf(game);
        EXPECT_EQ(bonus.health > 0.0f, run.buyUpgrades);
        EXPECT_GT(ExpectUnitsUpgraded(game, bonus), 0) << "no unit in location 2 to look at";
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    }
}

} // namespace
} // namespace EndToEnd
