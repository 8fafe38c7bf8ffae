/*
 * Drives the game's storage against a disk that refuses writes and checks what the player, the
 * terminal and the exit code say about it. The fixture starts the Menu scene over a storage whose
 * local distributor writes through a faulty file system; a nonzero writeError there turns failures
 * on and zero turns them off. Tests earn coins to make unsaved changes, step frames past a save
 * period, then look for notice windows and quit.
 */
#include "StartupFixture.h"
#include "app/ScopeContext/StorageQuitSave.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "merge/MergeSlot.h"
#include "persistence/FaultyFileSystem.h"
#include "persistence/LocalDistributor.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/NoticeWindow.h"

#include <gtest/gtest.h>

namespace StartupTests {
namespace {

using Game::Localization::Language;
using Game::Localization::Localizator;
using Game::UI::NoticeWindow;

// One way for a write to fail: error is the errno value handed to the faulty file system, and
// reason is the English wording expected both in the notice and on the terminal.
struct FailureCase {
    const char* name;
    int error;
    const char* reason;
    const char* russian; ///< the notice's message in Russian
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class StorageFailureTest : public StartupFixture, public ::testing::WithParamInterface<FailureCase> {
protected:
    // Slots and the distributor are registered between InitBegin and InitEnd, before Menu loads,
    // so the scene starts over a filled storage. The files member can be used here because member
    // initializers run before this body.
    StorageFailureTest() {
        Localizator::SetRunLanguage(Language::English);
        CreateRoot();
        storage->InitBegin()
            .AddSlot<Game::Economy::EconomySlot>()
            .AddSlot<Game::Merge::MergeSlot>()
            .AddSlot<Game::Battle::BattleSlot>()
            .AddSlot<Game::Progress::ProgressSlot>()
            .AddDistributor(
                std::make_unique<Game::Persistence::LocalDistributor>(1.0f, ".slot", data.path(), files))
            .InitEnd();
        Load("Menu");
    }

    // The run language is static state that would outlive the test, so the override is cleared for
    // whatever test comes next.
    ~StorageFailureTest() override { Localizator::SetRunLanguage(std::nullopt); }

    std::vector<NoticeWindow*> Notices() { return runtime.sceneManager().FindObjectsOfType<NoticeWindow>(); }

    /// Earns a coin; the record is written within the next save period (when the disk lets it).
    void EarnACoin() {
        storage->Get<Game::Economy::EconomySlot>()->TryAddResource("coin", 1);
        // The distributor is built with a period of 1.0f; 70 frames of 1/60 s are about 1.17 s, so
        // a save period passes within them.
        Frames(70);
    }

    /// Quits as the window's close does; returns what the terminal shows.
    std::string Quit() {
        ::testing::internal::CaptureStderr();
        // Code 0 is asked for, so a different exitCode afterwards comes from the save on quit.
        // Capturing has to start first, or the message would go to the real stderr.
        Engine::Application::Quit(0);
        return ::testing::internal::GetCapturedStderr();
    }

    std::shared_ptr<PersistenceTest::FaultyFileSystem> files =
        std::make_shared<PersistenceTest::FaultyFileSystem>();
};

TEST_P(StorageFailureTest, ThePlayerIsToldOnceAndARunEndingWithUnsavedChangesExitsNonZero) {
    const FailureCase c = GetParam();
    EarnACoin();
    ASSERT_TRUE(Notices().empty());

    files->writeError = c.error;
    EarnACoin();
    ASSERT_EQ(Notices().size(), 1u);
    const NoticeWindow& notice = *Notices().front();
    EXPECT_EQ(notice.messageLabel->text, std::string("Your progress cannot be saved: ") + c.reason);
    EXPECT_NE(notice.detailLabel->text.find(data.path().string()), std::string::npos)
        << notice.detailLabel->text;

    // The storage keeps trying every period; the player is not told again, not even in the next scene.
    EarnACoin();
    Load("Menu");
    Frames(2);
    EXPECT_EQ(Notices().size(), 1u) << "the notice stays over the next scene";
    // Confirming closes the window, and one frame lets the removal take effect before the search.
    // The next coin fails to save too, yet opens no new notice.
    Notices().front()->okButton->onClick.Invoke();
    Frames(1);
    EXPECT_TRUE(Notices().empty());
    EarnACoin();
    EXPECT_TRUE(Notices().empty());

    const std::string terminal = Quit();
    EXPECT_EQ(Engine::Application::exitCode(), Game::App::StorageQuitSave::UnsavedExitCode);
    EXPECT_NE(terminal.find("tilewarden: the last changes are lost: Economy could not be saved in '" +
                            data.path().string() + "' (" + c.reason + ")"),
              std::string::npos)
        << terminal;
}

TEST_P(StorageFailureTest, SavingAgainOnceTheCauseIsGoneEndsTheRunWithZero) {
    const FailureCase c = GetParam();
    files->writeError = c.error;
    EarnACoin();
    ASSERT_EQ(Notices().size(), 1u);

    // The earlier coin is still unsaved here. The next period has to write it along with the new
    // one, so that the quit prints nothing and keeps code 0.
    files->writeError = 0;
    EarnACoin();
    EXPECT_TRUE(storage->UnsavedRecords().empty());
    EXPECT_EQ(Quit(), "");
    EXPECT_EQ(Engine::Application::exitCode(), 0);
}

TEST_P(StorageFailureTest, TheNoticeSpeaksThePlayersLanguage) {
    const FailureCase c = GetParam();
    // The switch from English comes after Menu has loaded but before the failure, so the notice
    // has to use the language in force when it opens.
    Localizator::SetRunLanguage(Language::Russian);
    files->writeError = c.error;
    EarnACoin();
    ASSERT_EQ(Notices().size(), 1u);
    const NoticeWindow& notice = *Notices().front();
    EXPECT_EQ(notice.titleLabel->text, "Сохранение не удалось");
    EXPECT_EQ(notice.messageLabel->text, c.russian);
    EXPECT_EQ(notice.detailLabel->text,
              "Папка: " + data.path().string() + "\nИгра продолжает попытки сохранить.");
    EXPECT_EQ(notice.okLabel->text, "ОК");
}

INSTANTIATE_TEST_SUITE_P(Failures, StorageFailureTest,
                         ::testing::Values(FailureCase{"DiskFull", ENOSPC, "the disk is full",
                                                       "Прогресс не сохраняется: диск заполнен"},
                                           FailureCase{
                                               "ReadOnly", EROFS, "the save folder is read-only",
                                               "Прогресс не сохраняется: папка сохранений доступна только "
                                               "для чтения"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace StartupTests
