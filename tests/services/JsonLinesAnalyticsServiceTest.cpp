/*
 * Checks the analytics service that writes mission events to a file, one JSON object per line.
 * Events go through the controller into a queue, and Flush or the end of the service brings them
 * to the file, so the tests do one or the other before they read. Also covered are the size limit
 * with its second file, a path that cannot be opened, and the switch that decides whether a
 * service is made at all.
 */
#include "services/analytics/JsonLinesAnalyticsService.h"

#include "engine/platform/Application.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsOutput.h"
#include "support/JsonLines.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using Game::Services::AnalyticsController;
using Game::Services::JsonLinesAnalyticsService;
using Game::Services::MissionStatus;

using TestSupport::ReadJsonLines;

class JsonLinesAnalyticsServiceTest : public ::testing::Test {
protected:
    std::filesystem::path File() const { return folder.path / JsonLinesAnalyticsService::FileName; }

    TestSupport::TempFolder folder;
};

TEST_F(JsonLinesAnalyticsServiceTest, EveryEventIsOneLineAppendedToWhatEarlierRunsWrote) {
    std::string firstSession;
    {
        auto service = std::make_shared<JsonLinesAnalyticsService>(File());
        // Copied now, because the service is gone when the lines are compared.
        firstSession = service->Session();
        AnalyticsController analytics(service);
        analytics.LogLocationStarted(1);
        analytics.LogWaveCompleted(0, 2, true);
        service->Flush();
        EXPECT_EQ(ReadJsonLines(File()).size(), 2u) << "out of the process before the run ends";
    }
    {
        auto service = std::make_shared<JsonLinesAnalyticsService>(File());
        // The controller is a temporary and ends with this statement; the service lives on to the
        // end of the block.
        AnalyticsController(service).LogWaveFailed(1, 1, false);
    } // the end of the service writes what is queued

    const std::vector<nlohmann::json> lines = ReadJsonLines(File());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "mission_started");
    EXPECT_EQ(lines[0]["missionType"], "location");
    EXPECT_EQ(lines[0]["missionName"], "location_1");
    EXPECT_EQ(lines[0]["missionId"], "1");
    EXPECT_EQ(lines[0]["attempt"], 1);
    EXPECT_EQ(lines[0]["isTutorial"], false);
    // A start has no score, and the key is left out instead of being written as null. A completed
    // wave does write its 0.
    EXPECT_FALSE(lines[0].contains("score"));
    EXPECT_EQ(lines[1]["event"], "mission_completed");
    EXPECT_EQ(lines[1]["missionName"], "wave_0");
    EXPECT_EQ(lines[1]["score"], 0);
    EXPECT_EQ(lines[1]["attempt"], 2);
    EXPECT_EQ(lines[1]["isTutorial"], true);
    EXPECT_EQ(lines[2]["event"], "mission_failed");
    EXPECT_EQ(lines[2]["missionName"], "wave_1");
    EXPECT_EQ(lines[0]["session"], firstSession);
    EXPECT_EQ(lines[1]["session"], firstSession);
    // A new service on the same file gets its own session, which tells the runs apart.
    EXPECT_NE(lines[2]["session"], firstSession);
    const std::string time = lines[0]["time"];
    // Compares the length with a sample of the expected form, 24 characters with milliseconds, as
    // the time itself differs on every run.
    EXPECT_EQ(time.size(), std::string("2024-01-31T12:00:00.000Z").size()) << time;
    EXPECT_EQ(time.back(), 'Z');
}

TEST_F(JsonLinesAnalyticsServiceTest, AFileThatWouldPassTheLimitIsMovedAsideAndANewOneBegins) {
    // Small enough that 20 events do not fit, so the file has to be changed along the way.
    constexpr std::uintmax_t Limit = 1000;
    auto service = std::make_shared<JsonLinesAnalyticsService>(File(), Limit);
    AnalyticsController analytics(service);
    constexpr int Events = 20;
    // The attempt serves as a running number, which later shows whether an event was lost or
    // moved.
    for (int attempt = 1; attempt <= Events; ++attempt) {
        analytics.LogWaveStarted(0, attempt, false);
    }
    service->Flush();

    ASSERT_TRUE(std::filesystem::exists(service->RotatedFile()));
    EXPECT_EQ(service->RotatedFile().filename(), "analytics.1.jsonl");
    EXPECT_LE(std::filesystem::file_size(File()), Limit);
    EXPECT_LE(std::filesystem::file_size(service->RotatedFile()), Limit);
    const std::vector<nlohmann::json> rotated = ReadJsonLines(service->RotatedFile());
    const std::vector<nlohmann::json> current = ReadJsonLines(File());
    ASSERT_FALSE(current.empty());
    // The newest events, whole lines, in order, across the two files.
    EXPECT_EQ(current.back()["attempt"], Events);
    // If the file set aside ends with attempt 17, the current one must begin with 18. Nothing is
    // asked about attempt 1, as older events may already be gone.
    EXPECT_EQ(rotated.back()["attempt"].get<int>() + 1, current.front()["attempt"].get<int>());
}

TEST_F(JsonLinesAnalyticsServiceTest, AFileThatCannotBeWrittenIsLoggedOnceAndReportingGoesOn) {
    std::filesystem::create_directories(File()); // a folder where the file should be
    TestSupport::LogCapture log;
    {
        auto service = std::make_shared<JsonLinesAnalyticsService>(File());
        AnalyticsController analytics(service);
        analytics.LogLocationStarted(1);
        // The first flush meets the folder and logs the warning. The second batch meets it again
        // and must stay silent.
        service->Flush();
        analytics.LogWaveStarted(0, 1, false);
        analytics.LogWaveCompleted(0, 1, false);
        service->Flush();
    }
    // Counted after the service has ended, so its last write may not add a warning either.
    ASSERT_EQ(log.Count(Engine::LogType::Warning), 1u);
    EXPECT_NE(log.entries.front().message.find("Analytics: cannot open " + File().string()),
              std::string::npos)
        << log.entries.front().message;
    EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST(AnalyticsOutputTest, OffGivesNoServiceAndOnTheFileInTheDataFolder) {
    TestSupport::TempFolder data;
    // Set before Create, since the file is expected in this folder.
    Engine::Application::SetDataPathOverride(data.path);
    Game::Services::AnalyticsOutput::SetEnabled(false);
    EXPECT_EQ(Game::Services::AnalyticsOutput::Create(), nullptr);
    Game::Services::AnalyticsOutput::SetEnabled(true);
    const auto service = Game::Services::AnalyticsOutput::Create();
    // The cast gives null for any other kind of service. The pointer owns nothing and is valid
    // while `service` lives.
    auto* file = dynamic_cast<JsonLinesAnalyticsService*>(service.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->File(), data.path / "analytics.jsonl");
    Engine::Application::ClearDataPathOverride();
}

} // namespace
