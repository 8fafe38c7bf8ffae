/*
 * Checks how the platform log hands entries to its listeners: in which order, with which fields,
 * and what happens when a listener logs, throws or is removed during delivery. It also covers
 * entries held back on a thread and the echo to stderr. Listeners stay registered until they are
 * removed, so the tests add them through a guard.
 */
#include "engine/platform/PlatformLog.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using Engine::LogEntry;
using Engine::LogType;
using Engine::PlatformLog;

namespace {

/// Removes the listeners a test added, even when it fails half-way.
class ListenerGuard {
public:
    // Passes the token on, so that a test can also remove its listener itself before the guard
    // does.
    int Add(PlatformLog::Listener listener) {
        tokens_.push_back(PlatformLog::AddListener(std::move(listener)));
        return tokens_.back();
    }
    // The listeners hold references to locals of the test, so they must not stay registered after
    // it.
    ~ListenerGuard() {
        for (const int token : tokens_) {
            PlatformLog::RemoveListener(token);
        }
    }

private:
    std::vector<int> tokens_;
};

// Only compared, never dereferenced: the log keeps the pointer as given.
const Engine::Object* FakeContext() {
    // Static, so that repeated calls give the same address and the comparison in the test holds.
    static int marker = 0;
    return reinterpret_cast<const Engine::Object*>(&marker);
}

} // namespace

TEST(PlatformLog, EveryListenerGetsEveryEntryInOrderWithItsFields) {
    TestSupport::LogCapture capture;
    ListenerGuard guard;
    std::vector<std::string> calls;
    guard.Add([&](const LogEntry& e) { calls.push_back("first:" + e.message); });
    guard.Add([&](const LogEntry& e) { calls.push_back("second:" + e.message); });

    PlatformLog::Write(LogType::Warning, "Merge", "one", FakeContext());
    PlatformLog::Error("two");
    // The class name goes into the message itself, as "Storage: three", and not into a separate
    // field.
    PlatformLog::ClassMessage(LogType::Log, "Storage", "three");

    // One entry reaches both listeners, in the order they were added, before the next entry is
    // delivered.
    EXPECT_EQ(calls, (std::vector<std::string>{"first:one", "second:one", "first:two", "second:two",
                                               "first:Storage: three", "second:Storage: three"}));
    ASSERT_EQ(capture.entries.size(), 3u);
    EXPECT_EQ(capture.entries[0].type, LogType::Warning);
    EXPECT_EQ(capture.entries[0].tag, "Merge");
    EXPECT_EQ(capture.entries[0].context, FakeContext());
    EXPECT_EQ(capture.entries[1].type, LogType::Error);
    EXPECT_EQ(capture.entries[1].tag, "");
    EXPECT_EQ(capture.entries[1].context, nullptr);
    for (const LogEntry& entry : capture.entries) {
        EXPECT_FALSE(entry.stackTrace.empty()) << entry.message;
    }
}

TEST(PlatformLog, EntriesHeldOnAThreadComeOutWhereTheyAreWrittenInTheirOrderWithTheirStack) {
    TestSupport::LogCapture capture;
    Engine::HeldLogEntries held;
    std::thread worker([&held] {
        // Holding applies to the calling thread only and lasts until null is passed, so "three,
        // not held" is delivered at once.
        PlatformLog::HoldOnThisThread(&held);
        PlatformLog::Warning("one");
        PlatformLog::Error("two");
        PlatformLog::HoldOnThisThread(nullptr);
        PlatformLog::Message("three, not held");
    });
    // After the join the worker no longer touches the held entries or the capture, so both can be
    // read here without a lock.
    worker.join();
    ASSERT_EQ(capture.entries.size(), 1u) << "held entries wait";
    EXPECT_EQ(held.size(), 2u);

    PlatformLog::Message("four");
    // The held entries come out now, behind "four", although they were logged before it. Type and
    // stack are those of the original calls.
    PlatformLog::WriteHeld(held);
    std::vector<std::string> messages;
    for (const LogEntry& entry : capture.entries) {
        messages.push_back(entry.message);
        EXPECT_FALSE(entry.stackTrace.empty()) << entry.message;
    }
    EXPECT_EQ(messages, (std::vector<std::string>{"three, not held", "four", "one", "two"}));
    EXPECT_EQ(capture.entries[2].type, LogType::Warning);
    EXPECT_EQ(capture.entries[3].type, LogType::Error);
}

TEST(PlatformLog, ListenerThatLogsDoesNotRecurseAndOthersStillHearTheEntry) {
    TestSupport::LogCapture capture;
    ListenerGuard guard;
    int reentries = 0;
    guard.Add([&](const LogEntry& e) {
        ++reentries;
        // Logged while an entry is being delivered, so it goes to no listener at all. Otherwise
        // this listener would call itself without end.
        PlatformLog::Warning("from listener: " + e.message);
    });
    std::vector<std::string> heardLater;
    guard.Add([&](const LogEntry& e) { heardLater.push_back(e.message); });

    PlatformLog::Message("outer");

    EXPECT_EQ(reentries, 1);
    EXPECT_EQ(heardLater, std::vector<std::string>{"outer"});
    EXPECT_FALSE(capture.Contains("from listener: outer"));
}

TEST(PlatformLog, ThrowingListenerDoesNotStopDeliveryOrTheCaller) {
    TestSupport::LogCapture capture;
    ListenerGuard guard;
    guard.Add([](const LogEntry&) { throw std::runtime_error("listener broke"); });
    int heard = 0;
    guard.Add([&](const LogEntry&) { ++heard; });

    // Keeps the expected errors out of the output of the test run; the captured text is dropped.
    testing::internal::CaptureStderr();
    EXPECT_NO_THROW(PlatformLog::Error("x"));
    // The second error shows that delivery goes on after a listener has thrown: the later listener
    // hears both.
    EXPECT_NO_THROW(PlatformLog::Error("y"));
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(heard, 2);
    EXPECT_EQ(capture.Count(LogType::Error), 2u);
}

TEST(PlatformLog, ListenerRemovedDuringDeliveryStillHearsThatEntryOnly) {
    TestSupport::LogCapture capture;
    ListenerGuard guard;
    // Declared ahead of the first listener, which needs the token but is added before the token is
    // known. It is read only when an entry arrives.
    int secondToken = 0;
    int secondHeard = 0;
    guard.Add([&](const LogEntry&) { PlatformLog::RemoveListener(secondToken); });
    secondToken = guard.Add([&](const LogEntry&) { ++secondHeard; });

    PlatformLog::Message("a");
    PlatformLog::Message("b");

    // The second listener still hears "a", during which it is removed, and misses "b".
    EXPECT_EQ(secondHeard, 1);
}

TEST(PlatformLog, EchoPrintsLevelAndTagUnlessMuted) {
    // The echo setting is shared by the whole process, so it is remembered here and put back
    // before the checks.
    const bool before = PlatformLog::Echo();

    PlatformLog::SetEcho(true);
    testing::internal::CaptureStderr();
    PlatformLog::Write(LogType::Warning, "Merge", "shown");
    PlatformLog::Error("untagged");
    const std::string printed = testing::internal::GetCapturedStderr();

    PlatformLog::SetEcho(false);
    testing::internal::CaptureStderr();
    PlatformLog::Error("hidden");
    const std::string muted = testing::internal::GetCapturedStderr();
    PlatformLog::SetEcho(before);

    EXPECT_EQ(printed, "[Warning] [Merge] shown\n[Error] untagged\n");
    EXPECT_EQ(muted, "");
}
