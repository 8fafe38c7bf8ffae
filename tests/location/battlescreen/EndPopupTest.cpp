/*
 * Drives the two popups that close a battle by raising the fake's result event or calling Show,
 * then reads their labels, panels and sprites. For the end popup the order of work matters as much
 * as the outcome: it reports the result, pays the buffered stars, compares the run with the best
 * one and stores a new best, and another listener may reset the run in between. Tests build the
 * popup before Open and set the run with Arrange before each result that depends on it.
 */
#include "BattleScreenFixture.h"
#include "balance/UnitIconsInfo.h"
#include "engine/ui/Button.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/battlescreen/LevelCompletePopup.h"
#include "progress/GameController.h"

#include <string>
#include <vector>

namespace BattleScreenTest {
namespace {

using Game::Location::BattleScreen::BattleEndPopup;
using Game::Location::BattleScreen::LevelCompletePopup;

class EndPopupTest : public BattleScreenFixture {
protected:
    // Builds the popup with all its parts, to be called before Open. The sprite names are plain
    // marker texts that differ from each other, so a test can tell which one was chosen.
    BattleEndPopup& BuildPopup() {
        Engine::GameObject& root = Rect("BattleEndPopup");
        auto& popup = root.AddComponent<BattleEndPopup>();
        popup.header = Label("Header", &root.transform());
        popup.wavesCount = Label("WavesCount", &root.transform());
        popup.starsAmount = Label("StarsAmount", &root.transform());
        popup.wavesLabel = Label("WavesLabel", &root.transform());
        popup.winMarker = Rect("WinMarker", {10, 10}, &root.transform());
        popup.bestRecordPanel = Rect("BestRecord", {10, 10}, &root.transform());
        popup.centerPanel =
            Rect("CenterPanel", {10, 10}, &root.transform()).GetComponent<Engine::UI::RectTransform>();
        popup.topPanelImage = Image("Top", &root.transform());
        popup.centerPanelImage = Image("Center", &root.transform());
        popup.winTopSprite = "top win";
        popup.defeatTopSprite = "top defeat";
        popup.winCenterSprite = "center win";
        popup.defeatCenterSprite = "center defeat";
        Engine::GameObject& buttonObject = Rect("Button", {10, 10}, &root.transform());
        buttonObject.AddComponent<Engine::UI::Image>();
        popup.button = buttonObject.AddComponent<Engine::UI::Button>();
        return popup;
    }

    /// A run standing at `location`, wave index `wave`, with the best place so far and stars buffered.
    void Arrange(int location, int wave, int maxLocation, int maxWave, float starsBuffered) {
        // The wave is an index from 0, while the best wave is a number of completed waves. A lost
        // battle at index 3 has 3 waves completed, a won one has 4.
        Progress().SetLocation(location);
        Progress().CurrentWave->SetValue(wave);
        Progress().SetMaxLocation(maxLocation);
        Progress().SetMaxWave(maxWave);
        // AddStarBuffer adds to what is there, so the buffer is emptied first; otherwise stars
        // from an earlier arrangement would count again.
        Progress().ResetStarBuffer();
        Progress().AddStarBuffer(starsBuffered);
    }
};

// A lost battle at index 2 shows 2 completed waves, because the lost wave does not count. A won
// one at index 4 shows 5, because the won wave does.
TEST_F(EndPopupTest, ShowsTheWavesCompletedAndTheResult) {
    struct Case {
        const char* what;
        bool win;
        int wave;
        const char* waves;
        const char* header;
        const char* top;
        // The call the battle must receive as soon as the result is raised, before the button is
        // pressed.
        const char* reported;
    };
    const Case cases[] = {
        {"lost the third wave", false, 2, "2", "The challenge is over", "top defeat", "Defeat"},
        {"won the last of five waves", true, 4, "5", "Level complete", "top win", "Done"},
        {"lost the first wave", false, 0, "0", "The challenge is over", "top defeat", "Defeat"},
    };
    BattleEndPopup& popup = BuildPopup();
    Open();
    EXPECT_FALSE(popup.gameObject().activeSelf()) << "hidden until a result";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before left its report and its exit in the list, and the whole list is compared
        // below.
        battle->calls.clear();
        popup.Hide();
        // A best of 9 waves at the same location is out of reach for these cases, so none of them
        // is a new record.
        Arrange(1, c.wave, 1, 9, 0.0f);
        battle->showBattleResult.Invoke(c.win);
        EXPECT_TRUE(popup.gameObject().activeSelf());
        EXPECT_EQ(popup.wavesCount->text, c.waves);
        EXPECT_EQ(popup.header->text, c.header);
        EXPECT_EQ(popup.topPanelImage->sprite, c.top);
        EXPECT_EQ(popup.winMarker->activeSelf(), c.win);
        // Comparing the full list proves there is a single report and that the exit waits for the
        // button.
        EXPECT_EQ(battle->calls, std::vector<std::string>{c.reported});

        popup.button->Press();
        EXPECT_EQ(battle->calls.back(), c.win ? "Exit true" : "Exit false");
    }
}

TEST_F(EndPopupTest, PaysTheBufferedStarsExactlyOnce) {
    BattleEndPopup& popup = BuildPopup();
    // 40 stars owned and 7 buffered make the 47 expected below.
    Economy().SetResource("star", 40);
    Arrange(2, 3, 2, 3, 7.0f);
    Open();

    battle->showBattleResult.Invoke(false);
    EXPECT_EQ(popup.starsAmount->text, "7");
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 47.0);
    // Payment empties the buffer, which is why the same event raised again finds 0 stars and
    // leaves the total at 47.
    EXPECT_FLOAT_EQ(Progress().StarsBuffer->Value(), 0.0f);

    // The result raised again pays nothing more.
    battle->showBattleResult.Invoke(false);
    EXPECT_EQ(popup.starsAmount->text, "0");
    EXPECT_DOUBLE_EQ(Economy().GetResource("star"), 47.0);
}

TEST_F(EndPopupTest, TheStarsPaidFlyOutOfThePopupAndCountForTheMenu) {
    BattleEndPopup& popup = BuildPopup();
    // Static, so the value would last from one test to the next; it is set to 0 here and again at
    // the end.
    Game::Progress::GameController::RewardsDuringThisBattle = 0;
    Arrange(1, 4, 1, 4, 4.0f);
    Open();

    battle->showBattleResult.Invoke(true);
    // The stars are counted at once with the result, while the flight that shows them waits for
    // the panel.
    EXPECT_EQ(Game::Progress::GameController::RewardsDuringThisBattle, 4) << "the menu counts up by them";
    EXPECT_TRUE(flying->flights.empty()) << "the panel drops in first";
    // The extra 0.05 seconds are more than two frames of 0.02, enough to get past the end of the
    // panel's move.
    Seconds(BattleEndPopup::CenterPanelMoveDuration + 0.05);
    ASSERT_EQ(flying->flights.size(), 1u);
    EXPECT_EQ(flying->flights[0].id, "star");
    EXPECT_FLOAT_EQ(flying->flights[0].amount, 4.0f);

    // A run without stars shows none flying.
    flying->flights.clear();
    popup.Hide();
    // There is no new Arrange here: the first result already paid out the 4 stars and left the
    // buffer empty. A full second gives a late flight time to show up.
    battle->showBattleResult.Invoke(false);
    Seconds(1.0);
    EXPECT_TRUE(flying->flights.empty());
    Game::Progress::GameController::RewardsDuringThisBattle = 0;
}

// A result is the location and the waves completed there; the best one is stored exactly when the popup
// says "New best!", and a run that won no wave never is one.
TEST_F(EndPopupTest, StoresANewBestResultAsComparedSoTheSameResultIsNoRecordNextTime) {
    BattleEndPopup& popup = BuildPopup();
    Open();
    struct Case {
        const char* what;
        bool win;
        // maxLocation and maxWave are the best result before the battle; storedLocation and
        // storedWave below are what must be on record after it.
        int location, wave, maxLocation, maxWave;
        bool newRecord;
        int storedLocation, storedWave;
    };
    // The location is compared first and the waves only within the same location: 3 with 1 wave
    // beats 2 with 4, but 2 with 5 does not beat 3 with 4. A win at index 4 counts as 5 waves, so
    // it beats a stored 4 once and then only equals the stored 5. With 0 waves there is no record,
    // even in a later location.
    const Case cases[] = {
        {"more waves of the best location", false, 2, 3, 2, 1, true, 2, 3},
        {"the same result again", false, 2, 3, 2, 3, false, 2, 3},
        {"a later location, fewer waves", false, 3, 1, 2, 4, true, 3, 1},
        {"fewer waves", false, 3, 1, 3, 2, false, 3, 2},
        {"more waves of an earlier location", false, 2, 5, 3, 4, false, 3, 4},
        {"a new game's first wave lost", false, 1, 0, 0, 0, false, 0, 0},
        {"a new game's first result with a wave", false, 1, 2, 0, 0, true, 1, 2},
        {"no wave won in a later location", false, 3, 0, 2, 4, false, 2, 4},
        {"a won location beats its last wave lost", true, 2, 4, 2, 4, true, 2, 5},
        {"a won location again", true, 2, 4, 2, 5, false, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with a hidden popup and its own best result, so the rows do not build
        // on one another.
        popup.Hide();
        Arrange(c.location, c.wave, c.maxLocation, c.maxWave, 0.0f);
        battle->showBattleResult.Invoke(c.win);
        // The flag, the panel and the label colour must agree with each other and with what is
        // stored below.
        EXPECT_EQ(popup.isNewRecord, c.newRecord);
        EXPECT_EQ(popup.bestRecordPanel->activeSelf(), c.newRecord);
        EXPECT_EQ(popup.wavesLabel->color, c.newRecord ? popup.recordColor : popup.noRecordColor);
        EXPECT_EQ(Progress().MaxLocation->Value(), c.storedLocation);
        EXPECT_EQ(Progress().MaxWave->Value(), c.storedWave);
    }
}

TEST_F(EndPopupTest, RecordIsStoredAfterTheLocationFlowResetTheRun) {
    BattleEndPopup& popup = BuildPopup();
    Open();
    // The run stands at location 2 with 3 waves completed, against a best of location 1 with none,
    // so it is a clear record.
    Arrange(2, 3, 1, 0, 4.0f);
    // The location flow answers the defeat report at once by sending the run back to wave 0.
    battle->onCall = [this](const std::string& call) {
        if (call == "Defeat") {
            Progress().ResetData(false);
        }
    };
    battle->showBattleResult.Invoke(false);
    // Confirms that the hook ran, so the 3 waves stored below cannot come from the run's present
    // state.
    EXPECT_EQ(Progress().CurrentWave->Value(), 0) << "the run was reset";
    EXPECT_TRUE(popup.isNewRecord);
    EXPECT_EQ(Progress().MaxLocation->Value(), 2);
    EXPECT_EQ(Progress().MaxWave->Value(), 3);
}

TEST_F(EndPopupTest, LevelCompletePopupShowsTheFirstNewWarrior) {
    auto icons = std::make_shared<Game::Balance::UnitIconsInfo>();
    // Ninja is second here but first in the list given to Show, so the icon check tells the order
    // of that list from the order of the table.
    icons->unitIcons = {{"Spider", "units/spider_1"}, {"Ninja", "units/ninja_1"}};
    // Must happen before Open, which injects the balance into the popup.
    balance->tables = {icons};
    Engine::GameObject& root = Rect("LevelCompletePopup");
    auto& popup = root.AddComponent<LevelCompletePopup>();
    popup.newWarriorLabel = Label("NewWarriorLabel", &root.transform());
    popup.newWarriorPanel = Rect("NewWarriorPanel", {10, 10}, &root.transform());
    popup.newWarriorIcon = Image("Icon", &popup.newWarriorPanel->transform());
    Engine::GameObject& buttonObject = Rect("Button", {10, 10}, &root.transform());
    buttonObject.AddComponent<Engine::UI::Image>();
    popup.button = buttonObject.AddComponent<Engine::UI::Button>();
    Open();
    EXPECT_FALSE(root.activeSelf());

    popup.Show({"Ninja", "Spider"});
    EXPECT_TRUE(root.activeSelf());
    EXPECT_TRUE(popup.newWarriorPanel->activeSelf());
    EXPECT_EQ(popup.newWarriorIcon->sprite, "units/ninja_1");
    popup.button->Press();
    // The only call in the list, so showing the popup reports nothing and the button alone sends
    // it.
    EXPECT_EQ(battle->calls, std::vector<std::string>{"Done"});

    // With no new warriors both the panel and its label are hidden, even though the call before
    // had shown the panel.
    popup.Show({});
    EXPECT_FALSE(popup.newWarriorPanel->activeSelf());
    EXPECT_FALSE(popup.newWarriorLabel->gameObject().activeSelf());
}

} // namespace
} // namespace BattleScreenTest
