#include "GameSession.h"
#include "app/ScopeContext/StorageQuitSave.h"
#include "economy/EconomySlot.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "persistence/LocalDistributor.h"
#include "services/analytics/AnalyticsOutput.h"
#include "support/LogCapture.h"
#include "ui/Widgets/NoticeWindow.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

namespace EndToEnd {
namespace {

using Game::Progress::LocationState;

/// A tiny tmpfs of its own, mounted for one test; the test is skipped where mounting is not allowed.
class TinyDisk {
public:
    TinyDisk() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-tinydisk-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        point = pattern;
        mounted =
            ::mount("tw-tinydisk", point.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=512k,mode=0700") == 0;
    }
    ~TinyDisk() {
        if (mounted) {
            ::umount2(point.c_str(), MNT_DETACH);
        }
        std::error_code ignored;
        std::filesystem::remove_all(point, ignored);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool Mounted() const { return mounted; }
    std::filesystem::path Folder() const { return point / "data"; }

    /// Writes a file until the disk has no room left.
    void Fill() const {
        std::FILE* filler = std::fopen((point / "filler").c_str(), "wb");
        ASSERT_NE(filler, nullptr);
        const std::string block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        std::fclose(filler);
    }
    bool MakeReadOnly() const {
        return ::mount(nullptr, point.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV,
                       nullptr) == 0;
    }

private:
    std::filesystem::path point;
    bool mounted = false;
};

/// What the saved records say, read back by a fresh storage.
struct SavedStand {
    int location = 0;
    int wave = 0;
    int attempts = 0;
    double coins = 0;
    friend bool operator==(const SavedStand&, const SavedStand&) = default;
};

SavedStand StandOf(GameSession& game) {
    auto& progress = game.Progress();
    return {progress.CurrentLocation, progress.CurrentWave->Value(), progress.WaveAttemptsCount->Value(),
            game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("coin")};
}

struct DiskCase {
    const char* name;
    bool readOnly;
    const char* reason;
    friend void PrintTo(const DiskCase& c, std::ostream* out) { *out << c.name; }
};

class RealDiskFailureTest : public ::testing::TestWithParam<DiskCase> {
protected:
    void SetUp() override {
        if (!disk.Mounted()) {
            GTEST_SKIP() << "a tmpfs cannot be mounted here (it needs root or a user namespace)";
        }
        Engine::Application::SetDataPathOverride(disk.Folder());
        std::filesystem::create_directories(disk.Folder());
        Game::Localization::Localizator::SetRunLanguage(Game::Localization::Language::English);
        // The analytics file stays open for writing, and a file system with a file open for writing
        // cannot be turned read-only: the run writes none.
        analyticsWasOn = Game::Services::AnalyticsOutput::Enabled();
        Game::Services::AnalyticsOutput::SetEnabled(false);
    }
    void TearDown() override {
        Game::Services::AnalyticsOutput::SetEnabled(analyticsWasOn);
        Game::Localization::Localizator::SetRunLanguage(std::nullopt);
        Engine::Application::ClearDataPathOverride();
    }

    TinyDisk disk;
    bool analyticsWasOn = true;
};

TEST_P(RealDiskFailureTest, ThePlayerIsToldTheRunExitsNonZeroAndTheSaveOnDiskStaysWhole) {
    const DiskCase c = GetParam();
    TestSupport::LogCapture log;
    SavedStand saved;
    std::string terminal;
    {
        GameSession game(11);
        game.StartBot(1);
        ASSERT_TRUE(game.RunUntil(
            [&] {
                return game.InLocation() &&
                       game.Progress().LocationState->Value() == LocationState::BattleInProgress;
            },
            300.0));
        game.RunUntil([] { return false; }, 1.5); // one save period: the disk holds this moment
        saved = StandOf(game);

        if (c.readOnly) {
            ASSERT_TRUE(disk.MakeReadOnly());
        } else {
            disk.Fill();
        }
        const bool told =
            game.RunUntil([&] { return !game.Visible<Game::UI::NoticeWindow>().empty(); }, 120.0);
        ASSERT_TRUE(told) << "the bot played on, but no notice came";
        const auto notices = game.Visible<Game::UI::NoticeWindow>();
        EXPECT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices.front()->messageLabel->text,
                  std::string("Your progress cannot be saved: ") + c.reason);
        // The bot reads it and closes it as a player would, and plays on; the game keeps trying to save
        // but does not tell again.
        ASSERT_TRUE(game.RunUntil([&] { return game.Visible<Game::UI::NoticeWindow>().empty(); }, 120.0))
            << "the bot never closed the notice";
        const SavedStand closedAt = StandOf(game);
        ASSERT_TRUE(game.RunUntil([&] { return !(StandOf(game) == closedAt); }, 120.0))
            << "the bot did not play on after the notice";
        game.RunUntil([] { return false; }, 3.0);
        EXPECT_TRUE(game.Visible<Game::UI::NoticeWindow>().empty()) << "told once";
        ASSERT_FALSE(game.Storage().UnsavedRecords().empty());

        ::testing::internal::CaptureStderr();
        Engine::Application::Quit(0);
        terminal = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Engine::Application::exitCode(), Game::App::StorageQuitSave::UnsavedExitCode);
    }
    EXPECT_NE(terminal.find(std::string("could not be saved in '") + disk.Folder().string() + "' (" +
                            c.reason + ")"),
              std::string::npos)
        << terminal;

    // Nothing on the disk was damaged: a new start, on the still full or read-only disk, loads the moment
    // the disk held, without an error about a file.
    TestSupport::LogCapture second;
    GameSession again(12);
    ASSERT_TRUE(again.RunUntil([&] { return again.InLocation(); }, 10.0));
    EXPECT_EQ(StandOf(again), saved);
    for (const Engine::LogEntry& entry : second.entries) {
        EXPECT_EQ(entry.message.find("cannot be loaded"), std::string::npos) << entry.message;
    }
}

INSTANTIATE_TEST_SUITE_P(Disks, RealDiskFailureTest,
                         ::testing::Values(DiskCase{"Full", false, "the disk is full"},
                                           DiskCase{"ReadOnly", true, "the save folder is read-only"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace EndToEnd
