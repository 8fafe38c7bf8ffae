/*
 * Plays a fresh game with the bot against a recording audio backend and checks which clips were
 * started. The first wave is fought to its end; in the next battle DefeatTheArmy strikes down the
 * player's units so that the defeat clip follows. Most checks come last, over everything recorded
 * since the session began.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "battle/BattleEntity.h"
#include "battle/EntityHitPoints.h"
#include "engine/platform/PlayerPrefs.h"
#include "progress/LocationState.h"
#include "services/audio/GameSounds.h"
#include "support/LogCapture.h"
#include "support/RecordingAudioBackend.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace EndToEnd {
namespace {

using Game::Services::GameSounds;

/// The bot plays the first waves of a fresh game with both switches on; the second wave's army falls, so
/// the defeat is heard too. What the game started is what a player hears: every voice goes to the backend.
class LocationSoundsTest : public ::testing::Test {
protected:
    // The body runs after the members below are built, so the temporary data folder is already in
    // place when the prefs are unloaded.
    LocationSoundsTest() { Engine::PlayerPrefs::Unload(); }
    ~LocationSoundsTest() override { Engine::PlayerPrefs::Unload(); }

    /// Every player unit of the running battle falls at once.
    static void DefeatTheArmy(GameSession& game) {
        for (Game::Battle::EntityHitPoints* hitPoints : game.Visible<Game::Battle::EntityHitPoints>()) {
            const auto* entity = hitPoints->GetComponent<Game::Battle::BattleEntity>();
            if (entity != nullptr && entity->IsOfSide(Game::Battle::TargetType::UnitStateMachine) &&
                !hitPoints->IsDead()) {
                // One point more than is left, for example 31 against 30, so float rounding cannot
                // leave a unit barely alive.
                hitPoints->Damage(hitPoints->CurrentHitPoints() + 1.0f);
            }
        }
    }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
};

TEST_F(LocationSoundsTest, MergesSpawnsClicksBlowsHitsBannersAndMusicAreAllHeard) {
    auto recording = std::make_unique<AudioTests::RecordingAudioBackend>();
    // Taken before the move: the session then owns the backend, and the reference stays valid for
    // as long as the session lives.
    AudioTests::RecordingAudioBackend& heard = *recording;
    GameSession game(1, std::move(recording));
    Game::App::PlayerBot& bot = game.StartBot(1);
    ASSERT_TRUE(game.RunUntil([&] { return bot.report().WavesFought() >= 1; }, 300.0)) << bot.stallReason();
    ASSERT_TRUE(game.RunUntil(
        [&] {
            return game.InLocation() &&
                   game.Progress().LocationState->Value() == Game::Progress::LocationState::BattleInProgress;
        },
        300.0))
        << bot.stallReason();
    game.RunUntil([] { return false; }, 1.0); // the armies meet
    DefeatTheArmy(game);
    // Searches the whole history, so a clip that has already ended still counts.
    const auto started = [&heard](std::string_view clip) {
        return std::find(heard.started.begin(), heard.started.end(), clip) != heard.started.end();
    };
    EXPECT_TRUE(game.RunUntil([&] { return started(GameSounds::BattleDefeat); }, 30.0))
        << "the lost wave is heard";

    // Different attacks have different clips, so one clip from each of these two groups is enough,
    // while the list further down demands every clip it names.
    const std::set<std::string> blows{GameSounds::AttackSlash, GameSounds::AttackBite,
                                      GameSounds::AttackHeavy, GameSounds::AttackBow, GameSounds::AttackCast};
    const std::set<std::string> hits{GameSounds::ArrowHit, GameSounds::MagicHit, GameSounds::SpellExplode};
    EXPECT_TRUE(std::any_of(blows.begin(), blows.end(), started)) << "no blow";
    EXPECT_TRUE(std::any_of(hits.begin(), hits.end(), started)) << "no strike";
    for (const char* clip :
         {GameSounds::LocationMusic, GameSounds::Ambience, GameSounds::ButtonClick, GameSounds::Spawn,
          GameSounds::Merge, GameSounds::BattleStart, GameSounds::BattleWin}) {
        EXPECT_TRUE(started(clip)) << clip << " never started";
        const int voice = heard.LastVoiceOf(clip);
        EXPECT_GT(heard.volumes[voice], 0.0f) << clip << " is started silent";
    }
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
} // namespace EndToEnd
