/*
 * Checks how replay files are named from a time in seconds and an optional number, and that a new
 * file does not take the name of an existing one. The crash tests build on this: a guard object
 * holds the signal handlers while it lives, writes the replay when a fatal signal arrives and
 * restores the earlier handlers when it ends.
 */
#include "replay/ReplayFileName.h"

#include "replay/CrashReplay.h"
#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"
#include "support/TempFolder.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Game::Replay::ReplayFileName;

TEST(ReplayFileNameTest, NamesCarryTheUtcSecond) {
    EXPECT_EQ(ReplayFileName::For(0), "replay-19700101-000000.twr");
    // The first number is midnight on 29 February 2000, and 3723 seconds are 1 hour, 2 minutes and
    // 3 seconds.
    EXPECT_EQ(ReplayFileName::For(951782400 + 3723), "replay-20000229-010203.twr"); // a leap day
    // This is the last second of 2024, where an error of one second or a local time zone would
    // show in the year.
    EXPECT_EQ(ReplayFileName::For(1735689599, 2), "replay-20241231-235959-2.twr");
    char buffer[128];
    ASSERT_TRUE(ReplayFileName::FormatForCrash(buffer, sizeof buffer, "/data", 1735689599, 3));
    EXPECT_STREQ(buffer, "/data/replay-20241231-235959-3.twr");
    EXPECT_FALSE(ReplayFileName::FormatForCrash(buffer, 10, "/data", 0, 1)) << "a name that does not fit";
}

Game::Replay::ReplayHeader Header() {
    Game::Replay::ReplayHeader header;
    header.version = "test";
    header.screenWidth = 540;
    header.screenHeight = 960;
    return header;
}

TEST(ReplayFileNameTest, ASecondReplayOfTheSameSecondGetsTheNextName) {
    TestSupport::TempFolder data;
    Game::Replay::ReplayWriter writer(Header(), {}, {});
    std::string error;
    // Both calls normally fall into the same second. Should the clock tick in between, the names
    // differ anyway, so the test does not depend on timing.
    const auto first = ReplayFileName::WriteNew(writer, data.path, error);
    const auto second = ReplayFileName::WriteNew(writer, data.path, error);
    ASSERT_TRUE(first && second) << error;
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), data.path);
    EXPECT_NO_THROW(Game::Replay::ReplayReader::Read(*second));
}

TEST(CrashReplayDeathTest, ARunKilledByAFatalSignalLeavesItsReplayUpToTheFrameBeingRun) {
    TestSupport::TempFolder data;
    Game::Replay::ReplayWriter writer(Header(), {}, {});
    writer.BeginFrame(0.02f);
    writer.BeginFrame(0.02f);
    writer.Flush();
    writer.BeginFrame(0.02f); // the frame that crashes, in no closed chunk yet
    Game::Replay::RecordedEvent key;
    key.kind = Game::Replay::RecordedEvent::Kind::KeyDown;
    key.key = Engine::KeyCode::Space;
    writer.Add(key);
    // The statement runs in a child process, so the abort does not end the test. The child writes
    // into the same folder on disk, where the parent then finds the file.
    EXPECT_DEATH(
        {
            Game::Replay::CrashReplay guard(writer, data.path);
            std::abort();
        },
        "the game crashed; its replay is in .*replay-.*\\.twr");

    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        replays.push_back(entry.path());
    }
    ASSERT_EQ(replays.size(), 1u);
    const auto recording = Game::Replay::ReplayReader::Read(replays[0]);
    EXPECT_EQ(recording.Frames(), 3u);
    ASSERT_EQ(recording.events.size(), 1u);
    // Frames count from one, so the key belongs to the third frame, which was still open at the
    // abort.
    EXPECT_EQ(recording.events[0].frame, 3u);
    EXPECT_FALSE(recording.end.has_value());
}

TEST(CrashReplayDeathTest, TheGuardGivesTheSignalsBackWhenItEnds) {
    struct sigaction before {};
    // With a null new action, sigaction only reads the current handler.
    sigaction(SIGSEGV, nullptr, &before);
    {
        Game::Replay::ReplayWriter writer(Header(), {}, {});
        TestSupport::TempFolder data;
        // Declared after the writer and the folder, the guard is destroyed before them, so the
        // handlers are given back while both still exist.
        Game::Replay::CrashReplay guard(writer, data.path);
        struct sigaction during {};
        sigaction(SIGSEGV, nullptr, &during);
        EXPECT_NE(during.sa_handler, before.sa_handler);
    }
    struct sigaction after {};
    sigaction(SIGSEGV, nullptr, &after);
    EXPECT_EQ(after.sa_handler, before.sa_handler);
}

} // namespace
