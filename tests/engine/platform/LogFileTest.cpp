/*
 * Checks how log files are rotated and formatted, and how the platform log shares entries between
 * the terminal and its file. Opening a log shifts the files of earlier runs up by one number, and
 * growing past the size limit moves the current file aside in the same numbering. The tests of the
 * platform log change settings that outlast them, so a fixture puts those back.
 */
#include "engine/platform/LogFile.h"

#include "PlatformTestSupport.h"
#include "engine/platform/PlatformLog.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

using Engine::LogEntry;
using Engine::LogFile;
using Engine::LogType;
using Engine::PlatformLog;
namespace fs = std::filesystem;

// Gives an empty string for a missing file too, so an empty result alone does not prove that the
// file exists.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Write(const fs::path& file, const std::string& text) {
    // The temporary stream is closed at the end of the statement, so the text is in the file when
    // this returns.
    std::ofstream(file, std::ios::binary) << text;
}

TEST(LogFile, KeepsThePreviousRunsAsNumberedFilesUpToTheLimit) {
    PlatformTests::TempFolder folder;
    const fs::path log = folder.path() / "tilewarden.log";
    Write(log, "run 4");
    Write(LogFile::OlderFile(log, 1), "run 3");
    Write(LogFile::OlderFile(log, 2), "run 2");
    Write(LogFile::OlderFile(log, 3), "run 1");

    std::string error;
    // With a limit of 3, "run 1" in file 3 is dropped, files 2 and 1 move to 3 and 2, and the
    // current log becomes file 1. The shift has to go from the highest number down, or a run would
    // overwrite the one before it.
    const auto file = LogFile::Open(log, error, LogFile::DefaultMaxBytes, 3);
    ASSERT_NE(file, nullptr) << error;
    EXPECT_EQ(Read(log), "");
    EXPECT_EQ(Read(LogFile::OlderFile(log, 1)), "run 4");
    EXPECT_EQ(Read(LogFile::OlderFile(log, 2)), "run 3");
    EXPECT_EQ(Read(LogFile::OlderFile(log, 3)), "run 2");
    EXPECT_FALSE(fs::exists(LogFile::OlderFile(log, 4))) << "the oldest run is dropped";
}

TEST(LogFile, AFileThatGrowsPastItsLimitIsMovedAsideAndStartedAgain) {
    PlatformTests::TempFolder folder;
    const fs::path log = folder.path() / "game.log";
    std::string error;
    const auto file = LogFile::Open(log, error, 200, 2);
    ASSERT_NE(file, nullptr) << error;
    // A line such as "[Log] line number 0" takes 20 bytes with its line end, so twelve lines need
    // about 242 and cannot fit into 200. At least one move must happen.
    for (int i = 0; i < 12; ++i) {
        file->Write({LogType::Log, "", "line number " + std::to_string(i), "stack", nullptr});
    }
    // The log is still open here, so this finds only what the writes have already passed on to the
    // file.
    const std::string current = Read(log);
    const std::string older = Read(LogFile::OlderFile(log, 1));
    EXPECT_LE(current.size(), 200u);
    EXPECT_LE(older.size(), 200u);
    EXPECT_NE(current.find("line number 11"), std::string::npos);
    EXPECT_EQ(current.find("line number 0\n"), std::string::npos);
    EXPECT_NE(older.find("line number"), std::string::npos);
}

TEST(LogFile, ALineHoldsLevelChannelAndMessageAndErrorsTheirStack) {
    // A warning drops the stack it was given; errors and exceptions print theirs, indented by four
    // spaces.
    EXPECT_EQ(LogFile::Format({LogType::Warning, "Merge", "careful", "frame a\nframe b\n", nullptr}),
              "[Warning] [Merge] careful\n");
    EXPECT_EQ(LogFile::Format({LogType::Error, "", "broken", "frame a\nframe b\n", nullptr}),
              "[Error] broken\n    frame a\n    frame b\n");
    // The stack has no line end of its own here, yet the output still closes with one.
    EXPECT_EQ(LogFile::Format({LogType::Exception, "", "thrown", "frame a", nullptr}),
              "[Exception] thrown\n    frame a\n");
}

TEST(LogFile, ACannotBeWrittenFileIsReported) {
    PlatformTests::TempFolder folder;
    std::string error;
    // The missing folder is not created; the caller gets a null pointer and the reason in the
    // error text.
    EXPECT_EQ(LogFile::Open(folder.path() / "missing" / "game.log", error), nullptr);
    EXPECT_NE(error.find("cannot write the log file"), std::string::npos) << error;
}

/// Restores the echo of the platform log and closes its file at the end of a test.
class PlatformLogOutputs : public ::testing::Test {
protected:
    // A destructor also runs when an assertion leaves the test early, so the next test finds the
    // old settings.
    ~PlatformLogOutputs() override {
        PlatformLog::SetEchoLevel(level);
        PlatformLog::SetEcho(echo);
        PlatformLog::CloseFile();
    }

    // Both values are read while the fixture is constructed, before the test body can change them.
    PlatformLog::EchoLevel level = PlatformLog::echoLevel();
    bool echo = PlatformLog::Echo();
};

TEST_F(PlatformLogOutputs, TheTerminalShowsWarningsAndErrorsWhileTheFileKeepsEverything) {
    PlatformTests::TempFolder folder;
    const fs::path log = folder.path() / "tilewarden.log";
    ASSERT_EQ(PlatformLog::OpenFile(log), std::nullopt);
    PlatformLog::SetEcho(true);
    PlatformLog::SetEchoLevel(PlatformLog::EchoLevel::WarningsAndErrors);
    // Logs from within the delivery of an entry. That message must still reach the file, though at
    // this echo level it does not reach the terminal.
    const int token = PlatformLog::AddListener([](const LogEntry& entry) {
        if (entry.message == "seen") {
            PlatformLog::Message("written by a listener");
        }
    });

    testing::internal::CaptureStderr();
    PlatformLog::Message("LocalDistributor: 1 slots are saved");
    PlatformLog::Warning("careful");
    PlatformLog::Error("broken");
    PlatformLog::Message("seen");
    PlatformLog::SetEchoLevel(PlatformLog::EchoLevel::Everything);
    PlatformLog::Message("verbose now");
    const std::string terminal = testing::internal::GetCapturedStderr();
    PlatformLog::RemoveListener(token);
    PlatformLog::CloseFile();

    // The plain messages before the level change are missing here, including the listener's; only
    // "verbose now" came after it.
    EXPECT_EQ(terminal, "[Warning] careful\n[Error] broken\n[Log] verbose now\n");
    const std::string kept = Read(log);
    for (const char* line : {"[Log] LocalDistributor: 1 slots are saved\n", "[Warning] careful\n",
                             "[Error] broken\n", "[Log] written by a listener\n", "[Log] verbose now\n"}) {
        EXPECT_NE(kept.find(line), std::string::npos) << line;
    }
}

TEST_F(PlatformLogOutputs, WithNoListenerTheFileStillKeepsTheStackOfAnErrorAndOnlyThere) {
    PlatformTests::TempFolder folder;
    const fs::path log = folder.path() / "tilewarden.log";
    ASSERT_EQ(PlatformLog::OpenFile(log), std::nullopt);
    PlatformLog::SetEcho(false);
    PlatformLog::Message("plain");
    PlatformLog::Error("broken");
    PlatformLog::Message("after");
    PlatformLog::CloseFile();

    const std::string kept = Read(log);
    const std::string error = "[Error] broken\n";
    const auto at = kept.find(error);
    ASSERT_NE(at, std::string::npos) << kept;
    // The four characters right after the error line must be the indent of a stack line. The log
    // therefore collects a stack for the file even when nobody listens.
    EXPECT_EQ(kept.compare(at + error.size(), 4, "    "), 0) << "a stack line follows the error: " << kept;
    const std::string plain = "[Log] plain\n";
    const auto plainAt = kept.find(plain);
    ASSERT_NE(plainAt, std::string::npos) << kept;
    // What follows the plain message is the error line, which starts with "[" and not with the
    // indent.
    EXPECT_NE(kept.compare(plainAt + plain.size(), 4, "    "), 0) << "a message keeps no stack: " << kept;
}

} // namespace
