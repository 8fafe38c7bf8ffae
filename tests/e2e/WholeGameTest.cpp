#include "GameSession.h"
#include "app/Menu/MenuFightView.h"
#include "app/TempDataFolder.h"
#include "balance/EntityType.h"
#include "battle/BattleEntity.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "location/battlescreen/BattleEndPopup.h"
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
};

/// Two seeded runs, each played to the end of location 1 (the tile offer never holds a tile that cannot
/// be placed, so no run may end stuck at the tile choice).
constexpr std::uint64_t Seeds[] = {1, 6};

TEST(WholeGameTest, TheBotPlaysTheFirstLocationToItsEndAndStartsTheNextFromTheMenu) {
    for (const std::uint64_t seed : Seeds) {
        SCOPED_TRACE(seed);
        StartupTests::TempDataFolder data;
        TestSupport::LogCapture log;
        GameSession game(seed);
        PlayerBot& bot = game.StartBot(1);
        Watched watched;
        game.afterFrame = [&] {
            if (game.ActiveScene() == "Menu") {
                for (const auto* fight : game.Visible<Game::App::MenuFightView>()) {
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

        // Back in the menu, and from there into location 2 at its first wave.
        const std::vector<std::string> road = {"Game", "SceneLoader", "Location_1",
                                               "Menu", "SceneLoader", "Location_1"};
        EXPECT_EQ(game.loadedScenes, road);
        EXPECT_EQ(watched.menuLocationLabel, "Location 2");
        EXPECT_EQ(game.Progress().CurrentLocation, 2);
        EXPECT_EQ(game.Progress().CurrentWave->Value(), 0);
        EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
    }
}

} // namespace
} // namespace EndToEnd
