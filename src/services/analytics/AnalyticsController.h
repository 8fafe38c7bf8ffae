#pragma once

#include "engine/di/Implements.h"
#include "services/analytics/ILocationAnalytics.h"
#include "services/analytics/IWaveAnalytics.h"
#include "services/analytics/MissionEvent.h"

#include <memory>
#include <string_view>

namespace Engine::DI {
class Container;
}

namespace Game::Services {

class IAnalyticsService;

/// Reports the progress of locations and waves as mission events to the publisher's analytics service
/// (mission type "location" or "wave", named "wave_3", with the attempt and the tutorial flag). A service of
/// the run-wide scope; without an analytics service in the scope it reports nothing.
class AnalyticsController final : public IWaveAnalytics, public ILocationAnalytics {
public:
    using Interfaces = Engine::DI::Implements<IWaveAnalytics, ILocationAnalytics>;

    static constexpr std::string_view LocationMissionType = "location";
    static constexpr std::string_view WaveMissionType = "wave";

    explicit AnalyticsController(Engine::DI::Container& container);
    explicit AnalyticsController(std::shared_ptr<IAnalyticsService> service);

    void LogLocationStarted(int locationId) override;
    void LogLocationCompleted(int locationId) override;
    void LogWaveStarted(int waveId, int attempt, bool isTutorial) override;
    void LogWaveCompleted(int waveId, int attempt, bool isTutorial) override;
    void LogWaveFailed(int waveId, int attempt, bool isTutorial) override;

    /// The event one of the operations above reports.
    static MissionEvent MakeEvent(MissionStatus status, std::string_view type, int id, int attempt,
                                  bool isTutorial);

private:
    void Report(MissionStatus status, std::string_view type, int id, int attempt, bool isTutorial);

    std::shared_ptr<IAnalyticsService> ownService; ///< Empty when the scope owns the service.
    IAnalyticsService* service = nullptr;
};

} // namespace Game::Services
