#pragma once

namespace Game::Services {

/// The two mission reports the location flow sends when the player starts or completes a location. The
/// analytics service stands behind it; a scope without one reports nothing.
class ILocationAnalytics {
public:
    virtual ~ILocationAnalytics() = default;
    virtual void LogLocationStarted(int locationId) = 0;
    virtual void LogLocationCompleted(int locationId) = 0;
};

} // namespace Game::Services
