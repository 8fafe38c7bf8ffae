/*
 * Follows a wave from the first kill to what remains after it: rewards, enemy counts, end events,
 * the rebuilt board, saved progress and the delayed result. Most tests save a unit, open the
 * location, start a wave, kill one side or both and let the deaths finish, because the wave is
 * decided only when deaths end and not when they start. Later tests cover the last wave of a
 * location, the consolation coins that grow over losses in a row, the lookup of the previous wave
 * and the handlers of the end popups.
 */
#include "battle/EntityBaseStateMachine.h"
#include "location/waves/BattleControllerFixture.h"

namespace BattleControllerTest {
namespace {

using Engine::LogType;
using Kind = RecordingAnalytics::Kind;

using WaveEndTest = BattleControllerFixture;

TEST_F(WaveEndTest, AnEnemyPaysWhenItStartsToDieAndCountsOnlyWhenItsDeathEnds) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    BattleEntity* enemy = battle->Enemies()[0];
    // Read before the kill, since the reward must fly out from where the enemy stood.
    const Engine::Vector3 where = enemy->transform().position();
    // Drops the reports made while the wave spawned; the checks below expect only those caused by
    // the death.
    enemiesChanged.clear();

    Kill({enemy});

    EXPECT_EQ(Resource("coin"), 5.0);
    EXPECT_EQ(Resource("gem"), 2.0);
    // The Skeleton row pays coin=5 and gem=2, so one kill makes two flights in the order of the
    // row.
    ASSERT_EQ(flying.flights.size(), 2u);
    EXPECT_EQ(flying.flights[0].id, "coin");
    EXPECT_EQ(flying.flights[1].amount, 2.0f);
    EXPECT_EQ(flying.flights[1].from, where);
    EXPECT_EQ(battle->EnemyCount(), 2);
    EXPECT_TRUE(enemiesChanged.empty());

    LetDeathsFinish();

    EXPECT_EQ(battle->EnemyCount(), 1);
    EXPECT_EQ(enemiesChanged, (std::vector<std::pair<int, int>>{{1, 2}}))
        << "the spawned count does not drop";
    EXPECT_EQ(battle->Enemies().size(), 2u);
    EXPECT_EQ(battle->Enemies()[0], nullptr) << "a dead enemy's entry stays and reads as gone";
    EXPECT_EQ(Resource("coin"), 5.0) << "paid once";
    EXPECT_TRUE(battle->IsWaveInProgress().Value());
}

TEST_F(WaveEndTest, AWonWaveRebuildsTheBoardFromTheSaveAndMovesOn) {
    SaveUnit(EntityType::Spider, 1, 1, 2);
    Open();
    // Kept only to compare addresses later; it must not be dereferenced once the wave has ended,
    // because that unit is gone by then.
    BattleEntity* fighter = UnitAt(1, 2);
    battle->StartWave();
    Kill(battle->Enemies());
    enemiesChanged.clear();

    LetDeathsFinish();

    EXPECT_EQ(battleEnds, (std::vector<bool>{true}));
    EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{{true, 1}}));
    EXPECT_EQ(enemiesChanged.back(), (std::pair<int, int>{0, 0})) << "the removal reports no entries";
    EXPECT_TRUE(battle->Enemies().empty());
    EXPECT_TRUE(battle->Units().empty());
    BattleEntity* rebuilt = UnitAt(1, 2);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, fighter);
    EXPECT_EQ(rebuilt->Type(), EntityType::Spider);
    EXPECT_FALSE(rebuilt->StateMachine()->EntityInBattle());
    EXPECT_EQ(harness->Units().size(), 1u) << "the unit that fought is gone";
    EXPECT_TRUE(battle->StartBattleButtonState().Value());

    ProgressSlot& progress = Progress();
    // The index moves from 0 to 1, while the events above call the same wave number 1 and the
    // analytics below log it as index 0. The attempt counter is back at 0, although the completed
    // call still carries the 1 attempt made.
    EXPECT_EQ(progress.CurrentWave->Value(), 1);
    EXPECT_EQ(progress.WaveAttemptsCount->Value(), 0);
    EXPECT_EQ(progress.StarsBuffer->Value(), 1.0f);
    EXPECT_EQ(progress.BattleCount, 1);
    EXPECT_EQ(progress.LocationState->Value(), LocationState::WaitingChoosingCells);
    EXPECT_FALSE(battle->IsWaveInProgress().Value());
    EXPECT_EQ(analytics.calls.back(), (RecordingAnalytics::Call{Kind::Completed, 0, 1, true}));
    // Longer than the two seconds a result would need, so an empty list means that none was
    // scheduled.
    StepSeconds(3.0);
    EXPECT_TRUE(results.empty()) << "only the last wave and a loss show the result";
}

TEST_F(WaveEndTest, ARealFightIsWonByAStrongUnit) {
    SaveUnit(EntityType::Spider, 2, 2, 1);
    Open();
    battle->StartWave();

    // Stops as soon as the wave ends and gives up after 1800 frames, which is 36 s of game time,
    // so a fight that never ends fails the test instead of hanging it.
    for (int frame = 0; frame < 60 * 30 && waveEnds.empty(); ++frame) {
        Step();
    }

    EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{{true, 1}}));
    EXPECT_EQ(Resource("coin"), 10.0) << "both skeletons paid";
    EXPECT_NE(UnitAt(2, 1), nullptr);
}

TEST_F(WaveEndTest, ALostWaveRemovesTheEnemiesButLeavesTheBoardAsItIs) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    Kill(battle->Units());

    LetDeathsFinish();

    EXPECT_EQ(battleEnds, (std::vector<bool>{false}));
    EXPECT_TRUE(battle->Enemies().empty());
    EXPECT_TRUE(harness->Enemies().empty());
    EXPECT_EQ(UnitAt(0, 0), nullptr) << "nothing is rebuilt";
    EXPECT_EQ(Board().Entities.Count(), 1) << "the saved board is kept for the location flow";
    ProgressSlot& progress = Progress();
    EXPECT_EQ(progress.CurrentWave->Value(), 0);
    EXPECT_EQ(progress.StarsBuffer->Value(), 0.0f);
    EXPECT_EQ(progress.BattleCount, 1);
    EXPECT_EQ(progress.LocationState->Value(), LocationState::WaitingBattle);
    EXPECT_EQ(analytics.calls.back(), (RecordingAnalytics::Call{Kind::Failed, 0, 1, true}));
    // The deaths ended about 0.2 s ago, so the result is still pending; two more seconds take it
    // past its delay.
    EXPECT_TRUE(results.empty());
    StepSeconds(2.0);
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(WaveEndTest, DisposeCancelsTheResultStillToCome) {
    Open();
    battle->StartWave();
    Step(); // nobody on the board: lost

    // The loss itself has been reported by now. Only the result waiting for its two seconds is
    // dropped, which is why battleEnds keeps its entry.
    battle->Dispose();
    StepSeconds(3.0);

    EXPECT_EQ(battleEnds, (std::vector<bool>{false}));
    EXPECT_TRUE(results.empty());
}

TEST_F(WaveEndTest, BothSidesGoneInTheSameFrameIsALoss) {
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();
    battle->StartWave();
    // Both sides are hit before any frame runs, so their deaths end in the same frame and the wave
    // has no survivors. The loss takes precedence, yet two skeletons at 5 coins each still pay 10.
    Kill(battle->Units());
    Kill(battle->Enemies());

    LetDeathsFinish();

    EXPECT_EQ(battleEnds, (std::vector<bool>{false}));
    EXPECT_EQ(Progress().CurrentWave->Value(), 0);
    EXPECT_EQ(Resource("coin"), 10.0) << "the kills pay their rewards, but no consolation";
}

TEST_F(WaveEndTest, WaveEndCarriesTheNumberOfTheWaveJustFought) {
    struct Case {
        int waveIndex;
        bool win;
        std::pair<bool, int> expected;
    };
    Open();
    // Index 2 has to come last, because winning it finishes the location and no further wave would
    // end.
    for (const Case& c : {Case{0, true, {true, 1}}, Case{1, false, {false, 2}}, Case{2, true, {true, 3}}}) {
        SCOPED_TRACE(c.waveIndex);
        waveEnds.clear();
        // Set explicitly each round, since a win moves the index on and a loss leaves it. The unit
        // is spawned anew because a loss leaves the board empty.
        Progress().CurrentWave->SetValue(c.waveIndex);
        ASSERT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
        battle->StartWave();
        Kill(c.win ? battle->Enemies() : battle->Units());
        LetDeathsFinish();
        EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{c.expected}));
    }
}

// The parameter is the time scale applied after the win: 1 is normal speed and 0 stops game time.
class LastWaveTest : public BattleControllerFixture, public ::testing::WithParamInterface<float> {};

TEST_P(LastWaveTest, EndsTheLocationAtOnceAndShowsTheResultTwoSecondsLaterInRealTime) {
    // Index 2 is the third and last wave of location 1. The count of 5 makes it visible that the
    // last win neither raises nor resets BattleCount.
    Progress().CurrentWave->SetValue(2);
    Progress().BattleCount = 5;
    SaveUnit(EntityType::Spider, 1, 0, 0);
    Open();

    WinWave();

    EXPECT_EQ(battleEnds, (std::vector<bool>{true}));
    EXPECT_EQ(waveEnds, (std::vector<std::pair<bool, int>>{{true, 3}}));
    ProgressSlot& progress = Progress();
    EXPECT_EQ(progress.CurrentWave->Value(), 2);
    EXPECT_EQ(progress.StarsBuffer->Value(), 0.0f);
    EXPECT_EQ(progress.BattleCount, 5);
    EXPECT_EQ(progress.LocationState->Value(), LocationState::BattleInProgress);
    EXPECT_TRUE(battle->IsWaveInProgress().Value());
    // The newest entry is still the start of this wave: winning the last wave logs no completion
    // here, just as it leaves index, stars and state alone.
    EXPECT_EQ(analytics.calls.back(), (RecordingAnalytics::Call{Kind::Started, 2, 1, false}));

    // Changed only after the win, because deaths run on game time and would never finish at scale
    // 0.
    harness->runtime().time().timeScale = GetParam();
    // About 0.2 + 1.6 = 1.8 s have passed, short of the two seconds; the next 0.4 s bring it to
    // 2.2 s.
    StepSeconds(1.6); // the wave ended about 0.2 s ago
    EXPECT_TRUE(results.empty());
    StepSeconds(0.4);
    EXPECT_EQ(results, (std::vector<bool>{true}));

    // Removing the units would lose a wave that was still being judged, so a second entry in
    // battleEnds would show that the checks go on.
    Kill(harness->Units());
    StepSeconds(3.0);
    EXPECT_EQ(battleEnds.size(), 1u) << "a finished location ends no more waves";
}

INSTANTIATE_TEST_SUITE_P(TimeScale, LastWaveTest, ::testing::Values(1.0f, 0.0f));

TEST_F(WaveEndTest, LossesWithoutKillsPayOneTwoThreeThenThreeAgain) {
    Open();
    // The consolation has no dead enemy to fly from and starts at the middle of the screen on the
    // near plane. One reading serves all rounds because the camera does not move.
    const Engine::Vector3 centre = camera->ScreenToWorldPoint(
        {camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, camera->nearClipPlane});

    // The payout grows by one coin per loss in a row and stays at 3 from the third on.
    for (const float expected : {1.0f, 2.0f, 3.0f, 3.0f}) {
        SCOPED_TRACE(expected);
        const double before = Resource("coin");
        battle->StartWave(); // nobody on the board: the next tick loses
        Step();
        EXPECT_EQ(Resource("coin") - before, expected);
        ASSERT_FALSE(flying.flights.empty());
        EXPECT_EQ(flying.flights.back().id, "coin");
        EXPECT_EQ(flying.flights.back().amount, expected);
        EXPECT_EQ(flying.flights.back().from, centre);
    }
    EXPECT_EQ(battleEnds, (std::vector<bool>(4, false)));
    EXPECT_EQ(Progress().CurrentWave->Value(), 0);
}

// Each parameter pairs a test name with a static function that breaks the run of losses. The
// members are public because their addresses are taken outside the class.
class ConsolationChainTest
    : public BattleControllerFixture,
      public ::testing::WithParamInterface<std::pair<const char*, void (*)(ConsolationChainTest&)>> {
public:
    /// A loss in which no enemy dies; the coins it paid.
    double LoseWithoutKill() {
        const double before = Resource("coin");
        // EXPECT rather than ASSERT, since a fatal assertion needs a function that returns void
        // and this one returns the coins.
        EXPECT_TRUE(units->TrySpawnUnit(EntityType::Spider, 1));
        battle->StartWave();
        Kill(battle->Units());
        LetDeathsFinish();
        return Resource("coin") - before;
    }

    static void LoseWithAKill(ConsolationChainTest& test) {
        ASSERT_TRUE(test.units->TrySpawnUnit(EntityType::Spider, 1));
        test.battle->StartWave();
        const double before = test.Resource("coin");
        // One of the two skeletons dies completely first. The other keeps the wave open, so
        // killing the units afterwards makes it a loss with a kill.
        Kill({test.battle->Enemies()[0]});
        test.LetDeathsFinish();
        Kill(test.battle->Units());
        test.LetDeathsFinish();
        EXPECT_EQ(test.Resource("coin") - before, 5.0) << "the kill's reward and no consolation";
    }

    static void Win(ConsolationChainTest& test) {
        ASSERT_TRUE(test.units->TrySpawnUnit(EntityType::Spider, 1));
        test.WinWave();
        // Wave number 1 also confirms that the two losses before it did not move the location on.
        ASSERT_EQ(test.waveEnds.back(), (std::pair<bool, int>{true, 1}));
    }
};

TEST_P(ConsolationChainTest, StartsOverAfter) {
    Open();
    EXPECT_EQ(LoseWithoutKill(), 1.0);
    EXPECT_EQ(LoseWithoutKill(), 2.0);

    // Without this break the next loss would pay 3; a payout of 1 shows that the count began
    // again.
    GetParam().second(*this);

    EXPECT_EQ(LoseWithoutKill(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Breaks, ConsolationChainTest,
                         ::testing::Values(std::pair{"AKill", &ConsolationChainTest::LoseWithAKill},
                                           std::pair{"AWin", &ConsolationChainTest::Win}),
                         [](const auto& info) { return std::string(info.param.first); });

TEST_F(WaveEndTest, PreviousWaveIsTheOneBeforeTheCurrentAndTheFirstAtWaveZero) {
    struct Case {
        int currentWave;
        float expectedStars;
        bool logged;
    };
    Open();
    const std::string message = "Failed get previous wave with index = -1. Instead get wave with index 0.";
    // At wave 0 the index would be -1, so the first wave is returned and an error logged. Waves 1
    // and 2 give indices 0 and 1, told apart by their 1 and 2 stars.
    for (const Case& c : {Case{0, 1.0f, true}, Case{1, 1.0f, false}, Case{2, 2.0f, false}}) {
        SCOPED_TRACE(c.currentWave);
        // Cleared for every case, or the error from wave 0 would still be found in the next two.
        log.entries.clear();
        Progress().CurrentWave->SetValue(c.currentWave);
        const auto* wave = battle->GetPreviousWave();
        ASSERT_NE(wave, nullptr);
        EXPECT_EQ(wave->SpecialReward().front().Value, c.expectedStars);
        EXPECT_EQ(log.Contains(LogType::Error, message), c.logged);
    }
    EXPECT_EQ(battle->GetWavesCount(), 3);
}

TEST_F(WaveEndTest, EndPopupHandlersRaiseTheLocationEvents) {
    Open();
    std::vector<std::string> heard;
    // No wave is started: the handlers raise their events whatever the state of the battle. One
    // shared list shows that each call raises its own event once and in order.
    battle->OnLocationDoneEvent.AddListener([&heard] { heard.push_back("done"); });
    battle->OnLocationFailEvent.AddListener([&heard] { heard.push_back("fail"); });
    battle->OnLocationExitEvent.AddListener(
        [&heard](const bool& win) { heard.push_back(win ? "exit won" : "exit lost"); });

    battle->OnLevelDoneHandler();
    battle->OnLevelDefeatHandler();
    battle->OnExitBattleHandler(true);
    battle->OnExitBattleHandler(false);

    EXPECT_EQ(heard, (std::vector<std::string>{"done", "fail", "exit won", "exit lost"}));
}

} // namespace
} // namespace BattleControllerTest
