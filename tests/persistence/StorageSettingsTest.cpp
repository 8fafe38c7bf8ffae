/*
 * Checks how storage settings are read from JSON text and from files. Parse and Load report a
 * problem through the log and still return usable settings, whereas TryLoad returns an empty
 * result, adds the problem to the caller's vector and leaves the log alone. The tests therefore
 * open a LogCapture before reading and then compare both the returned members and the captured
 * messages. Two of them also hold that the key's text stays out of the log.
 */
#include "persistence/StorageSettings.h"

#include "TempFolder.h"
#include "engine/platform/ContentPath.h"
#include "support/LogCapture.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Game::Persistence {
namespace {

// Looks for a part of a message, so a case can check the reason and the source name separately
// without fixing the whole wording.
bool LogMentions(const TestSupport::LogCapture& log, const std::string& text) {
    return std::any_of(log.entries.begin(), log.entries.end(),
                       [&](const Engine::LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

TEST(StorageSettingsTest, ReadsEveryMember) {
    TestSupport::LogCapture log;
    const auto settings =
        StorageSettings::Parse(R"({"version": 3, "securityKey": "k", "security": "Always"})", "s");
    EXPECT_EQ(settings.version, 3);
    EXPECT_EQ(settings.securityKey, "k");
    EXPECT_EQ(settings.security, SecurityBehaviour::Always);
    // The behaviour may also be given as a number, here 1 for Release. Leaving out the version is
    // no error either, since the count below covers both calls.
    EXPECT_EQ(StorageSettings::Parse(R"({"securityKey": "k", "security": 1})", "s").security,
              SecurityBehaviour::Release);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST(StorageSettingsTest, BadInputFallsBackToVersionZeroAndThePlainForm) {
    struct Case {
        const char* text;
        const char* reported;
    };
    // The last case is well formed and correctly typed. It is refused because Release asks for the
    // secure form while no key is given.
    const Case cases[] = {
        {"{ not json", "is not valid JSON"},
        {"[1, 2]", "must hold a JSON object"},
        {R"({"version": -1, "securityKey": "k", "security": "Never"})", "\"version\" must be"},
        {R"({"version": 1.5})", "\"version\" must be"},
        {R"({"securityKey": "k", "security": "Sometimes"})", "\"security\" must be"},
        {R"({"securityKey": 5})", "\"securityKey\" must be a text"},
        {R"({"security": "Release"})", "the secure form needs a \"securityKey\""},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying a later
        // check.
        TestSupport::LogCapture log;
        const auto settings = StorageSettings::Parse(c.text, "storage.json");
        EXPECT_EQ(settings.version, 0) << c.text;
        EXPECT_FALSE(HasReleaseBit(settings.security)) << c.text;
        EXPECT_TRUE(LogMentions(log, c.reported)) << c.text;
        EXPECT_TRUE(LogMentions(log, "'storage.json'")) << c.text;
    }
}

TEST(StorageSettingsTest, AMissingFileIsReportedAndGivesDefaults) {
    TestSupport::LogCapture log;
    const auto settings = StorageSettings::Load("/nonexistent/folder/storage.json");
    EXPECT_EQ(settings.version, 0);
    EXPECT_EQ(settings.security, SecurityBehaviour::Never);
    EXPECT_TRUE(LogMentions(log, "'/nonexistent/folder/storage.json' cannot be read"));
}

TEST(StorageSettingsTest, TheShippedFileIsValidAndNeverLogsItsKey) {
    TestSupport::LogCapture log;
    const auto settings = StorageSettings::LoadDefault();
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
    // An empty text is found in any message, so the next check tells something only while this one
    // holds.
    EXPECT_FALSE(settings.securityKey.empty());
    EXPECT_FALSE(LogMentions(log, settings.securityKey));
}

TEST(StorageSettingsTest, AParseErrorNamesThePlaceButNeverQuotesTheText) {
    // The texts break at an unclosed string, a trailing comma and a missing comma. In each the key
    // has already begun, so a message quoting the text around the error could show it.
    const std::string cases[] = {
        R"({"version": 0, "securityKey": "top-secret-1234)",
        R"({"securityKey": "top-secret-1234", "security": "Release",})",
        R"({"securityKey": "top-secret-1234" "security": 1})",
    };
    for (const std::string& text : cases) {
        TestSupport::LogCapture log;
        const auto settings = StorageSettings::Parse(text, "storage.json");
        EXPECT_TRUE(settings.securityKey.empty()) << text;
        EXPECT_TRUE(LogMentions(log, "is not valid JSON (a syntax error at byte ")) << text;
        EXPECT_FALSE(LogMentions(log, "top-secret")) << text;
    }
}

TEST(StorageSettingsTest, TryLoadGivesNothingForAMissingOrMalformedFileAndLogsNothing) {
    PersistenceTest::TempFolder folder;
    std::vector<std::string> problems;
    TestSupport::LogCapture log;
    EXPECT_FALSE(StorageSettings::TryLoad(folder / "missing.json", problems));
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before TryLoad reads it.
    std::ofstream(folder / "bad.json") << R"({"securityKey": "top-secret-1234", "security": "Sometimes"})";
    EXPECT_FALSE(StorageSettings::TryLoad(folder / "bad.json", problems));
    std::ofstream(folder / "good.json") << R"({"version": 2, "securityKey": "k", "security": "Release"})";
    const auto good = StorageSettings::TryLoad(folder / "good.json", problems);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->version, 2);
    EXPECT_EQ(good->securityKey, "k");
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("missing.json' cannot be read"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("\"security\" must be"), std::string::npos) << problems[1];
    EXPECT_TRUE(log.entries.empty());
}

} // namespace
} // namespace Game::Persistence
