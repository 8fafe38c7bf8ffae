/*
 * Checks that a call to Log ends up in the engine's log with its level, tag, text and context
 * unchanged, and that tags turn into the right names. Tests that read output create a LogCapture
 * first, since an entry written before the capture exists would be missed, and then look at its
 * entries. The remaining tests ask Log and ToString directly.
 */
#include "logging/Log.h"

#include "logging/EngineLogHandler.h"
#include "support/LogCapture.h"

#include <functional>
#include <gtest/gtest.h>

using Engine::LogType;
using Game::Logging::Log;
using Game::Logging::LogTag;

namespace {

// Only compared, never dereferenced: stands for a data asset handed as context.
const Engine::Object* FakeAsset() {
    // Being static, the marker keeps one address for the whole run, so separate calls return equal
    // pointers and the context comparisons hold.
    static int marker = 0;
    return reinterpret_cast<const Engine::Object*>(&marker);
}

// One way of calling Log together with the entry it must produce.
struct TraceCase {
    const char* form;
    // Stored as a function and not called while the table is built, so the entry is written later,
    // when the capture for its own case is listening.
    std::function<void()> trace;
    LogType type;
    const char* tagText;
    // Null for the forms that take no context, and for the one that is handed a null context.
    const Engine::Object* context;
};

} // namespace

TEST(Log, EveryFormReachesThePlatformLogWithLevelTagTextAndContext) {
    const TraceCase cases[] = {
        {"TraceError", [] { Log::TraceError(LogTag::Merge, "x"); }, LogType::Error, "Merge", nullptr},
        {"TraceWarning with asset", [] { Log::TraceWarning(LogTag::DI, FakeAsset(), "x"); }, LogType::Warning,
         "DI", FakeAsset()},
        {"Trace", [] { Log::Trace(LogTag::Common, "x"); }, LogType::Log, "Common", nullptr},
        {"Trace with context", [] { Log::Trace(LogTag::UI, FakeAsset(), "x"); }, LogType::Log, "UI",
         FakeAsset()},
        {"TraceError with context", [] { Log::TraceError(LogTag::Battle, FakeAsset(), "x"); }, LogType::Error,
         "Battle", FakeAsset()},
        {"TraceWarning", [] { Log::TraceWarning(LogTag::Economy, "x"); }, LogType::Warning, "Economy",
         nullptr},
        {"any level", [] { Log::Trace(LogTag::Balance, LogType::Exception, "x"); }, LogType::Exception,
         "Balance", nullptr},
        {"any level with context", [] { Log::Trace(LogTag::Camera, LogType::Assert, FakeAsset(), "x"); },
         LogType::Assert, "Camera", FakeAsset()},
        {"absent context", [] { Log::TraceError(LogTag::Tycoon, nullptr, "x"); }, LogType::Error, "Tycoon",
         nullptr},
    };
    for (const TraceCase& c : cases) {
        SCOPED_TRACE(c.form);
        // A new capture for each case starts empty, so exactly one entry proves that the form
        // wrote once and that nothing is left over from the case before.
        TestSupport::LogCapture capture;
        c.trace();
        // ASSERT leaves the test here when nothing was captured, before entries[0] would read past
        // the end.
        ASSERT_EQ(capture.entries.size(), 1u);
        const Engine::LogEntry& entry = capture.entries[0];
        EXPECT_EQ(entry.type, c.type);
        EXPECT_EQ(entry.tag, c.tagText);
        EXPECT_EQ(entry.message, "x");
        EXPECT_EQ(entry.context, c.context);
    }
}

TEST(Log, TagNamesAreTheMemberNames) {
    const std::pair<LogTag, const char*> names[] = {
        {LogTag::Common, "Common"}, {LogTag::Balance, "Balance"}, {LogTag::DI, "DI"},
        {LogTag::Camera, "Camera"}, {LogTag::Battle, "Battle"},   {LogTag::Merge, "Merge"},
        {LogTag::Tycoon, "Tycoon"}, {LogTag::Economy, "Economy"}, {LogTag::UI, "UI"},
    };
    // The position in the table is the expected enum value, from Common at 0 to UI at 8, so moving
    // or inserting a tag fails here. A tag added at the end needs a new row and a higher bound.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(static_cast<int>(names[i].first), i);
        EXPECT_EQ(Game::Logging::ToString(names[i].first), names[i].second);
    }
    // A value outside the enum becomes its number as text.
    EXPECT_EQ(Game::Logging::ToString(static_cast<LogTag>(42)), "42");
}

TEST(Log, IsTraceRequiredForEveryLevelAndTag) {
    for (const LogType type :
         {LogType::Error, LogType::Assert, LogType::Warning, LogType::Log, LogType::Exception}) {
        // The bound of 8 is the value of UI, the last tag in the table above, so five levels times
        // nine tags are asked.
        for (int tag = 0; tag <= 8; ++tag) {
            EXPECT_TRUE(Log::IsTraceRequired(type, static_cast<LogTag>(tag)));
        }
    }
}

TEST(Log, HandlerIsOneEngineLogHandler) {
    Game::Logging::ILogHandler& handler = Log::Handler();
    EXPECT_NE(dynamic_cast<Game::Logging::EngineLogHandler*>(&handler), nullptr);
    // Equal addresses show that both calls return the same handler and not a new one per call.
    EXPECT_EQ(&Log::Handler(), &handler);
}

TEST(Log, EngineLogHandlerWritesAnItemAsGiven) {
    TestSupport::LogCapture capture;
    Game::Logging::EngineLogHandler handler;

    // The item is given in the order tag, level, text, context, and goes to a handler of the
    // test's own, without passing through Log.
    handler.Write({LogTag::Merge, LogType::Warning, "cell 3 is locked", FakeAsset()});

    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].tag, "Merge");
    EXPECT_EQ(capture.entries[0].message, "cell 3 is locked");
    EXPECT_EQ(capture.entries[0].context, FakeAsset());
}
