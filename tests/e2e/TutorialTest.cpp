/*
 * Lets a bot play a new player's tutorial and checks what was on screen, what was saved, and that
 * the hints read well in every language. A callback run after each frame takes one Lesson snapshot
 * when a lesson first appears, because the checks come only after the bot has finished and its
 * session is closed. The stored record is then read through a separate storage, and a second
 * session over the same data folder must show no lesson. That folder is therefore declared first
 * and outlives both sessions. The language test instead switches the hints on by hand in a live
 * location.
 */
#include "GameSession.h"
#include "app/Autoplay/TutorialGuide.h"
#include "app/TempDataFolder.h"
#include "economy/EconomySlot.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/StartBattleButton.h"
#include "location/limits/WarriorsLimitUpgradeButton.h"
#include "location/resources/ResourcesInfoPanel.h"
#include "location/spawn/SpawnUnitButton.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "merge/MergeGridViewController.h"
#include "persistence/LocalDistributor.h"
#include "persistence/StorageSettings.h"
#include "support/LogCapture.h"
#include "tutorial/MergeScenario.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSlot.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/TooltipView.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace EndToEnd {
namespace {

using Game::App::PlayerBot;
using Game::Tutorial::TutorialSlot;

/// What the test saw of each lesson the first time it was on screen.
struct Lesson {
    // The defaults are chosen to fail the checks: a lesson that was never captured has step -1, a
    // pressable start button and no pointer on its target.
    bool seen = false;
    int step = -1; ///< the record's step then
    bool fightPressable = true;
    bool pointsAtTarget = false; ///< the pointer stood over the control it asks for
    int unitsOnBoard = -1;
    double coins = 0.0;
};

// Null when no controller is visible, so callers test the result before using it.
Game::Tutorial::TutorialController* Controller(GameSession& game) {
    const auto found = game.Visible<Game::Tutorial::TutorialController>();
    return found.empty() ? nullptr : found.front();
}

// One visible start button that can be pressed is enough. A button whose view or inner button is
// missing counts as not pressable, and so does a scene with no start button.
bool FightPressable(GameSession& game) {
    for (const auto* start : game.Visible<Game::Location::BattleScreen::StartBattleButton>()) {
        const auto* view = start->startBattleButton.Get();
        if (view != nullptr && view->Button() != nullptr && view->Button()->interactable()) {
            return true;
        }
    }
    return false;
}

// Gives -1 when there is no board, which keeps that case apart from an empty board, 0.
int UnitsOnBoard(GameSession& game) {
    const auto boards = game.Visible<Game::Merge::MergeGridViewController>();
    return boards.empty() ? -1 : boards.front()->UnitsOnBoardCount();
}

/// Whether the pointer's point lies inside the rectangle of `target`.
bool Over(const Engine::Transform& pointer, const Engine::Component& target) {
    // The pointer's position is used directly as a screen point, dropping z. A target without a
    // rectangle is never under the pointer.
    const auto* rect = target.gameObject().GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector3 at = pointer.position();
    return rect != nullptr && rect->ContainsScreenPoint({at.x, at.y});
}

// Must be called on the frame the lesson appears, as it reads the live game. With a null target
// pointsAtTarget stays false; the merge lesson, which has no pointer, sets it afterwards.
Lesson Look(GameSession& game, const Engine::Component* target) {
    Lesson lesson;
    lesson.seen = true;
    lesson.step = game.Storage().Get<TutorialSlot>()->TutorialStep;
    lesson.fightPressable = FightPressable(game);
    lesson.unitsOnBoard = UnitsOnBoard(game);
    lesson.coins = game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("coin");
    if (target != nullptr) {
        for (const auto* panel : game.Visible<Game::Location::Spawn::SpawnUnitsPanel>()) {
            for (const Engine::Transform* pointer : {panel->SpawnPointer(), panel->UpgradePointer()}) {
                // Either pointer may be the one in use, so the results are joined with or; a
                // hidden pointer does not count even if it lies over the target.
                lesson.pointsAtTarget |= pointer != nullptr && pointer->gameObject().activeInHierarchy() &&
                                         Over(*pointer, *target);
            }
        }
    }
    return lesson;
}

/// The tutorial record as the next start reads it from the data folder.
std::unique_ptr<Game::Persistence::Storage> LoadTutorialRecord() {
    // The slot and the distributor have to be added between InitBegin and InitEnd. Only the
    // tutorial's slot is registered, and the extension must be the one the game saves with. The
    // caller keeps the returned storage for as long as it uses the slot taken from it.
    auto storage =
        std::make_unique<Game::Persistence::Storage>(Game::Persistence::StorageSettings::LoadDefault());
    storage->InitBegin()
        .AddSlot<TutorialSlot>()
        .AddDistributor(std::make_unique<Game::Persistence::LocalDistributor>(1.0f, ".slot"))
        .InitEnd();
    return storage;
}

TEST(TutorialTest, ANewPlayerIsLedThroughTheThreeLessonsOnceAndNeverAgain) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Lesson spawn;
    Lesson merge;
    Lesson upgrade;
    double coinsBeforeUpgrade = 0.0;
    {
        // The inner block ends this session before the record is read back from disk and before
        // the second session starts.
        GameSession game(1);
        PlayerBot& bot = game.StartBot(1);
        // The callback writes to locals declared outside the block, so the snapshots survive the
        // session. The seen flags keep later frames from overwriting the first sight of a lesson.
        game.afterFrame = [&] {
            if (!game.InLocation()) {
                return;
            }
            for (const auto* panel : game.Visible<Game::Location::Spawn::SpawnUnitsPanel>()) {
                const Engine::Transform* pointer = panel->SpawnPointer();
                if (!spawn.seen && pointer != nullptr && pointer->gameObject().activeInHierarchy()) {
                    // If no button is for the Spider this stays null, Look leaves pointsAtTarget
                    // false, and the check on it fails after the run.
                    const Engine::Component* spider = nullptr;
                    for (const auto& button : panel->SpawnUnitButtons()) {
                        if (button && Game::Balance::ToString(button->UnitType()) == "Spider") {
                            spider = button.Get();
                        }
                    }
                    spawn = Look(game, spider);
                }
                pointer = panel->UpgradePointer();
                if (!upgrade.seen && pointer != nullptr && pointer->gameObject().activeInHierarchy()) {
                    const auto limits = game.Visible<Game::Location::Limits::WarriorsLimitUpgradeButton>();
                    upgrade = Look(game, limits.empty() ? nullptr : limits.front());
                }
            }
            for (const auto* lesson : game.Visible<Game::Tutorial::MergeScenario>()) {
                if (!merge.seen && lesson->IsRunning()) {
                    merge = Look(game, nullptr);
                    // This lesson is shown by a bubble, so an active bubble stands in for a
                    // pointer over a control.
                    merge.pointsAtTarget =
                        lesson->tooltipView && lesson->tooltipView->gameObject().activeSelf();
                }
            }
            // Comes after the panels loop on purpose: on the frame the upgrade lesson appears,
            // seen is already true, so this keeps the balance of the frame before. With 10 coins
            // on that frame and 35 in the snapshot, the difference is the 25 coins given.
            if (!upgrade.seen) {
                coinsBeforeUpgrade = game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("coin");
            }
        };
        // Ends on any outcome but Playing, so a stalled bot stops the wait early; the next line
        // then tells Done from a stall and prints the reason.
        ASSERT_TRUE(game.RunUntil([&] { return bot.outcome() != PlayerBot::Outcome::Playing; }, 1200.0));
        ASSERT_EQ(bot.outcome(), PlayerBot::Outcome::Done) << bot.stallReason();

        const TutorialSlot& slot = *game.Storage().Get<TutorialSlot>();
        EXPECT_TRUE(slot.IsTutorialCompleted);
        // The lessons are seen at steps 0, 1 and 2, so 3 means that the last one is finished too.
        EXPECT_EQ(slot.TutorialStep, 3);
        EXPECT_TRUE(slot.isMerged);
    }

    // Producing a first unit: the pointer over the Spider button of an empty board, the start disabled.
    ASSERT_TRUE(spawn.seen);
    EXPECT_EQ(spawn.step, 0);
    EXPECT_TRUE(spawn.pointsAtTarget);
    EXPECT_EQ(spawn.unitsOnBoard, 0);
    EXPECT_FALSE(spawn.fightPressable);
    // Merging: the bubble over the board once two units stand on it.
    ASSERT_TRUE(merge.seen);
    EXPECT_EQ(merge.step, 1);
    EXPECT_TRUE(merge.pointsAtTarget);
    EXPECT_EQ(merge.unitsOnBoard, 2);
    EXPECT_FALSE(merge.fightPressable);
    // Raising a limit after the first battle: the pointer over the limits button, the price of the
    // Spider's second limit (25 coins) given.
    ASSERT_TRUE(upgrade.seen);
    EXPECT_EQ(upgrade.step, 2);
    EXPECT_TRUE(upgrade.pointsAtTarget);
    EXPECT_FALSE(upgrade.fightPressable);
    EXPECT_DOUBLE_EQ(upgrade.coins - coinsBeforeUpgrade, 25.0);

    // On disk as the next start reads it.
    {
        TestSupport::LogCapture quiet;
        const auto stored = LoadTutorialRecord();
        const TutorialSlot* record = stored->Get<TutorialSlot>();
        ASSERT_NE(record, nullptr);
        EXPECT_TRUE(record->IsTutorialCompleted);
        EXPECT_EQ(record->TutorialStep, 3);
    }

    // The next start shows no lesson: no pointer, no bubble, and the start button follows the board.
    GameSession again(2);
    ASSERT_TRUE(again.RunUntil([&] { return again.InLocation(); }, 5.0));
    bool lessonShown = false;
    // A lesson is looked for in two ways, through the guide the bot's code reads and through the
    // controller's scenario, where -1 means none. Joining with or keeps a lesson that shows for a
    // single frame from being missed.
    again.afterFrame = [&] {
        const auto guide = Game::App::TutorialGuide::Read(again.runtime.sceneManager(), nullptr);
        lessonShown |= guide.ask != Game::App::TutorialGuide::Ask::Nothing;
        if (const auto* controller = Controller(again)) {
            lessonShown |= controller->ScenarioId() != -1;
        }
    };
    again.RunUntil([] { return false; }, 3.0);
    EXPECT_FALSE(lessonShown);
    // Compared both ways: with units on the board the button must be pressable, and with an empty
    // board (0) or none (-1) it must not be.
    EXPECT_EQ(FightPressable(again), UnitsOnBoard(again) > 0);
}

/// The caption label under a tutorial pointer (shown or not).
const Engine::UI::Text* CaptionOf(const Engine::Transform* pointer) {
    // The argument true includes inactive children, which is needed because the captions are
    // fetched while the pointers are still hidden.
    return pointer == nullptr ? nullptr
                              : pointer->gameObject().GetComponentInChildren<Engine::UI::Text>(true);
}

TEST(TutorialTest, TheHintsSpeakThePlayersLanguageAndFitTheirPlates) {
    using Game::Localization::Language;
    using Game::Localization::Localizator;
    namespace Keys = Game::Localization::TextKeys;
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    const auto panels = game.Visible<Game::Location::Spawn::SpawnUnitsPanel>();
    const auto lessons = game.Visible<Game::Tutorial::MergeScenario>();
    ASSERT_FALSE(panels.empty());
    ASSERT_FALSE(lessons.empty());
    ASSERT_TRUE(lessons.front()->tooltipView);
    const struct {
        const Engine::UI::Text* label;
        std::string_view key;
    } hints[] = {
        {CaptionOf(panels.front()->SpawnPointer()), Keys::TutorialSpawnHint},
        {CaptionOf(panels.front()->UpgradePointer()), Keys::TutorialUpgradeHint},
        {lessons.front()->tooltipView->label.Get(), Keys::TutorialMergeHint},
    };
    // Shown as the lessons show them (a hidden label has not been filled yet).
    panels.front()->spawnTooltip->gameObject().SetActive(true);
    panels.front()->upgradeTooltip->gameObject().SetActive(true);
    lessons.front()->tooltipView->gameObject().SetActive(true);
    for (const Language language : Localizator::Languages()) {
        SCOPED_TRACE(Game::Localization::LanguageName(language));
        Localizator::SetRunLanguage(language);
        // A short run lets the labels take the new language's text before it is compared and
        // measured.
        game.RunUntil([] { return false; }, 0.05);
        for (const auto& hint : hints) {
            ASSERT_NE(hint.label, nullptr) << hint.key;
            EXPECT_EQ(hint.label->text, Localizator::Get(hint.key));
            // Needed beside the line above, which would also pass if a lookup without a text gave
            // back the key itself.
            EXPECT_NE(hint.label->text, hint.key) << "the tables have a text for it";
            const Engine::Rect plate = hint.label->rectTransform()->rect();
            // Half a unit of slack allows for rounding: on a plate 40 high, a text of 40.4 fits
            // and one of 40.6 does not.
            EXPECT_LE(hint.label->preferredHeight(), plate.height + 0.5f) << hint.label->text;
        }
    }
    // The language is a static setting that outlives the session, so it is put back for the tests
    // that follow.
    Localizator::SetRunLanguage(Language::English);

    // The merge bubble leaves the coin counter readable.
    const auto counters = game.Visible<Game::Location::Resources::ResourcesInfoPanel>();
    ASSERT_FALSE(counters.empty());
    const auto* counter = counters.front()->gameObject().GetComponent<Engine::UI::RectTransform>();
    const auto* bubble = lessons.front()->tooltipView->gameObject().GetComponent<Engine::UI::RectTransform>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(bubble, nullptr);
    const Engine::Rect a = counter->ScreenRect();
    const Engine::Rect b = bubble->ScreenRect();
    // Two rectangles are apart when one ends before the other begins on at least one axis, and
    // touching edges count as apart. A counter spanning x 0 to 100 clears a bubble starting at
    // 100; if the bubble starts at 90, their y ranges must be apart.
    EXPECT_TRUE(a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin())
        << "counter " << a.xMin() << "," << a.yMin() << " to " << a.xMax() << "," << a.yMax() << "; bubble "
        << b.xMin() << "," << b.yMin() << " to " << b.xMax() << "," << b.yMax();
}

} // namespace
} // namespace EndToEnd
