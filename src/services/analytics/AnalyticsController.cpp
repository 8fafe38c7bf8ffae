/*
 * Turns calls about locations and waves into mission events and hands them to the analytics
 * service. The Log methods only choose a status, a mission type and default values; Report then
 * has MakeEvent build the event, unless no service is set. The two constructors differ in
 * ownership: one borrows the container's service, the other shares ownership of the service it is
 * given.
 */
#include "services/analytics/AnalyticsController.h"

#include "engine/di/Container.h"
#include "services/analytics/IAnalyticsService.h"

#include <fmt/format.h>
#include <utility>

namespace Game::Services {

std::string_view ToString(MissionStatus status) {
    switch (status) {
    case MissionStatus::Started:
        return "mission_started";
    case MissionStatus::Completed:
        return "mission_completed";
    case MissionStatus::Failed:
        return "mission_failed";
    }
    // Reached only by a value outside the three enumerators, such as one cast from an integer.
    return "mission_unknown";
}

// Leaves ownService empty and keeps a plain pointer, so the resolved service must outlive this
// object.
AnalyticsController::AnalyticsController(Engine::DI::Container& container)
    : service(container.TryResolve<IAnalyticsService>()) {}

// ownService is declared before service, so it is already filled when get() runs. A null pointer
// is accepted and turns reporting off.
AnalyticsController::AnalyticsController(std::shared_ptr<IAnalyticsService> reportsTo)
    : ownService(std::move(reportsTo)), service(ownService.get()) {}

// Locations carry no attempt count or tutorial flag, so their events are sent as attempt 1, not
// tutorial.
void AnalyticsController::LogLocationStarted(int locationId) {
    Report(MissionStatus::Started, LocationMissionType, locationId, 1, false);
}

void AnalyticsController::LogLocationCompleted(int locationId) {
    Report(MissionStatus::Completed, LocationMissionType, locationId, 1, false);
}

void AnalyticsController::LogWaveStarted(int waveId, int attempt, bool isTutorial) {
    Report(MissionStatus::Started, WaveMissionType, waveId, attempt, isTutorial);
}

void AnalyticsController::LogWaveCompleted(int waveId, int attempt, bool isTutorial) {
    Report(MissionStatus::Completed, WaveMissionType, waveId, attempt, isTutorial);
}

void AnalyticsController::LogWaveFailed(int waveId, int attempt, bool isTutorial) {
    Report(MissionStatus::Failed, WaveMissionType, waveId, attempt, isTutorial);
}

// Example: Started, "wave", 3, attempt 2 gives name "wave_3", id "3", attempt 2 and no score.
MissionEvent AnalyticsController::MakeEvent(MissionStatus status, std::string_view type, int id, int attempt,
                                            bool isTutorial) {
    MissionEvent event;
    event.status = status;
    event.isTutorial = isTutorial;
    event.type = std::string(type);
    event.name = fmt::format("{0}_{1}", type, id);
    event.id = fmt::format("{0}", id);
    if (status != MissionStatus::Started) {
        event.score = 0;
    }
    event.attempt = attempt;
    return event;
}

void AnalyticsController::Report(MissionStatus status, std::string_view type, int id, int attempt,
                                 bool isTutorial) {
    if (service != nullptr) {
        service->Report(MakeEvent(status, type, id, attempt, isTutorial));
    }
}

} // namespace Game::Services
