/*
 * Checks which log entries the console keeps once it is full, what text it copies, what it stores
 * from a log call and how entries from another thread reach it. Each test puts a LogCapture in
 * place before it builds a console, then either writes through PlatformLog or hands entries to
 * Receive. An entry logged on the console's own thread can be read at once, while one from another
 * thread shows only after DeliverPending.
 */
#include "testsuite/GameplayTestSuiteConsole.h"

#include "engine/platform/Clipboard.h"
#include "support/LogCapture.h"
#include "testsuite/GameplayTestSuiteLogItemsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Engine::LogType;
using Game::TestSuite::GameplayTestSuiteConsole;
using Game::TestSuite::GameplayTestSuiteLogItemsManager;
using Game::TestSuite::LogMessage;

constexpr int MaxLog = GameplayTestSuiteLogItemsManager::MaxLog;

// Numbers the entries from 1, so the front of the list tells how many were dropped: "m1" means
// none, "m2" means exactly one.
void Fill(int count) {
    for (int i = 1; i <= count; ++i) {
        Engine::PlatformLog::Message("m" + std::to_string(i));
    }
}

struct OverflowCase {
    const char* name;
    LogType type;
    bool kept; ///< whether the oldest entry survives the 101st entry of this level
};

class ConsoleOverflowTest : public ::testing::TestWithParam<OverflowCase> {};

TEST_P(ConsoleOverflowTest, TheHundredAndFirstEntryDropsTheOldestUnlessItIsAnErrorOrException) {
    TestSupport::LogCapture mute;
    GameplayTestSuiteConsole console;
    // The filler is all plain messages, so only the level of the entry written next differs
    // between the cases.
    Fill(MaxLog);
    ASSERT_EQ(console.LogMessages().size(), static_cast<std::size_t>(MaxLog));

    Engine::PlatformLog::Write(GetParam().type, "last");

    const auto& messages = console.LogMessages();
    EXPECT_EQ(messages.back().message, "last");
    EXPECT_EQ(messages.back().type, GetParam().type);
    if (GetParam().kept) {
        // An error or exception is added without dropping anything, so the list may grow past
        // MaxLog.
        EXPECT_EQ(messages.size(), static_cast<std::size_t>(MaxLog + 1));
        EXPECT_EQ(messages.front().message, "m1");
    } else {
        EXPECT_EQ(messages.size(), static_cast<std::size_t>(MaxLog));
        EXPECT_EQ(messages.front().message, "m2");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ConsoleOverflowTest,
                         ::testing::Values(OverflowCase{"Plain", LogType::Log, false},
                                           OverflowCase{"Warning", LogType::Warning, false},
                                           OverflowCase{"Assert", LogType::Assert, false},
                                           OverflowCase{"Error", LogType::Error, true},
                                           OverflowCase{"Exception", LogType::Exception, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameplayTestSuiteConsoleTest, CopiesMessageBlankAndStackOfEachEntryWithNothingBetweenEntries) {
    TestSupport::LogCapture mute;
    GameplayTestSuiteConsole console;
    // Disposing ends the capture but Receive still stores, so the list holds just the two entries
    // given here.
    console.Dispose();
    console.Receive({LogType::Log, "", "a", "s", nullptr});
    console.Receive({LogType::Warning, "", "b", "t", nullptr});

    // Each entry is message, blank, stack: "a s" and "b t" joined directly give "a sb t".
    EXPECT_EQ(console.CopyText(), "a sb t");
    console.CopyLogsToClipboard();
    EXPECT_EQ(Engine::Clipboard::GetText(), "a sb t");
}

TEST(GameplayTestSuiteConsoleTest, KeepsTheChannelTheStackAndTheLevelAndStopsCapturingWhenDisposed) {
    TestSupport::LogCapture mute;
    GameplayTestSuiteConsole console;
    std::vector<std::string> raised;
    console.OnNewLogReceived.AddListener([&](const LogMessage& m) { raised.push_back(m.message); });

    Engine::PlatformLog::Write(LogType::Warning, "Merge", "x");
    ASSERT_EQ(console.LogMessages().size(), 1u);
    // The channel becomes a bracketed prefix of the message, in the stored entry as well as in the
    // one raised to listeners.
    EXPECT_EQ(console.LogMessages()[0].message, "[Merge] x");
    EXPECT_EQ(console.LogMessages()[0].type, LogType::Warning);
    EXPECT_FALSE(console.LogMessages()[0].stackTrace.empty());
    EXPECT_EQ(raised, std::vector<std::string>{"[Merge] x"});

    // Emptied before disposing, so an entry found afterwards could only be "after".
    console.ClearLogs();
    EXPECT_TRUE(console.LogMessages().empty());
    console.Dispose();
    Engine::PlatformLog::Message("after");
    EXPECT_TRUE(console.LogMessages().empty());
    EXPECT_FALSE(console.IsCapturing());
}

TEST(GameplayTestSuiteConsoleTest, EntriesFromAnotherThreadWaitForTheConsolesThread) {
    TestSupport::LogCapture mute;
    GameplayTestSuiteConsole console;
    // The join makes sure the entry has been logged before the list is read, so the empty list is
    // no matter of timing.
    std::thread([] { Engine::PlatformLog::Error("elsewhere"); }).join();
    EXPECT_TRUE(console.LogMessages().empty());
    console.DeliverPending();
    ASSERT_EQ(console.LogMessages().size(), 1u);
    EXPECT_EQ(console.LogMessages()[0].message, "elsewhere");
}

} // namespace
