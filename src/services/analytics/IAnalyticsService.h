#pragma once

#include "services/analytics/MissionEvent.h"

namespace Game::Services {

/// The publisher's analytics service: where mission reports go. Reporting is fire-and-forget: it never
/// waits for delivery and never fails the caller.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Report(const MissionEvent& event) = 0;
};

} // namespace Game::Services
