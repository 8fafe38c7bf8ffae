#include "persistence/StorageSettings.h"

#include "engine/platform/ContentPath.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace Game::Persistence {
namespace {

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
    EXPECT_EQ(StorageSettings::Parse(R"({"securityKey": "k", "security": 1})", "s").security,
              SecurityBehaviour::Release);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST(StorageSettingsTest, BadInputFallsBackToVersionZeroAndThePlainForm) {
    struct Case {
        const char* text;
        const char* reported;
    };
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
    EXPECT_FALSE(settings.securityKey.empty());
    EXPECT_FALSE(LogMentions(log, settings.securityKey));
}

} // namespace
} // namespace Game::Persistence
