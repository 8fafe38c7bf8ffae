/*
 * Checks how calls on the analytics controller become mission events. The controller is given a
 * recording service in place of a real one, and the tests compare what arrives there. Locations
 * and waves share one event type and differ in its type, name, id, score and attempt fields.
 */
#include "services/analytics/AnalyticsController.h"

#include "services/analytics/IAnalyticsService.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::Services::AnalyticsController;
using Game::Services::MissionEvent;
using Game::Services::MissionStatus;

// Keeps a copy of each event in order of arrival. The test holds the service by shared pointer
// next to the controller, so it can read the list afterwards.
class RecordingService final : public Game::Services::IAnalyticsService {
public:
    void Report(const MissionEvent& event) override { events.push_back(event); }
    std::vector<MissionEvent> events;
};

MissionEvent Event(MissionStatus status, bool tutorial, const char* type, const char* name, const char* id,
                   std::optional<int> score, int attempt) {
    // The fields are filled by position, so the arguments must stay in the order in which
    // MissionEvent declares them.
    return MissionEvent{status, tutorial, type, name, id, score, attempt};
}

struct EventCase {
    const char* name;
    std::function<void(AnalyticsController&)> report;
    MissionEvent expected;
};

class AnalyticsEvents : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnalyticsEvents, EachReportIsOneMissionEventWithItsFields) {
    auto service = std::make_shared<RecordingService>();
    AnalyticsController analytics(service);
    GetParam().report(analytics);
    // Stops the test here when nothing was reported, since front() on an empty vector is
    // undefined.
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events.front(), GetParam().expected);
}

// LogWaveCompleted(3, 2, false) has to give name "wave_3", id "3", score 0 and attempt 2. Starts
// carry no score, while completed and failed missions carry 0. The location calls take no attempt
// and report 1. The last lambda names the cases; those names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    LocationsAndWaves, AnalyticsEvents,
    ::testing::Values(
        EventCase{"LocationStarted", [](AnalyticsController& a) { a.LogLocationStarted(5); },
                  Event(MissionStatus::Started, false, "location", "location_5", "5", std::nullopt, 1)},
        EventCase{"LocationCompleted", [](AnalyticsController& a) { a.LogLocationCompleted(4); },
                  Event(MissionStatus::Completed, false, "location", "location_4", "4", 0, 1)},
        EventCase{"TutorialWaveStarted", [](AnalyticsController& a) { a.LogWaveStarted(0, 1, true); },
                  Event(MissionStatus::Started, true, "wave", "wave_0", "0", std::nullopt, 1)},
        EventCase{"WaveWon", [](AnalyticsController& a) { a.LogWaveCompleted(3, 2, false); },
                  Event(MissionStatus::Completed, false, "wave", "wave_3", "3", 0, 2)},
        EventCase{"WaveLost", [](AnalyticsController& a) { a.LogWaveFailed(2, 3, false); },
                  Event(MissionStatus::Failed, false, "wave", "wave_2", "2", 0, 3)}),
    [](const ::testing::TestParamInfo<EventCase>& info) { return std::string(info.param.name); });

TEST(AnalyticsControllerTest, MovingToTheNextLocationReportsOneCompletedAndTheNextStarted) {
    auto service = std::make_shared<RecordingService>();
    AnalyticsController analytics(service);
    analytics.LogLocationCompleted(4);
    analytics.LogLocationStarted(5);
    ASSERT_EQ(service->events.size(), 2u);
    EXPECT_EQ(service->events[0].name, "location_4");
    EXPECT_EQ(service->events[0].status, MissionStatus::Completed);
    EXPECT_EQ(service->events[1].name, "location_5");
    // A new location begins at attempt 1 whatever was completed before it.
    EXPECT_EQ(service->events[1].attempt, 1);
}

} // namespace
