#pragma once

#include <memory>

namespace Game::Services {

class IAnalyticsService;

/// Where the mission events of a run go, chosen once per process from the command line: the file
/// "analytics.jsonl" in the data folder, or nowhere (`--analytics off`).
class AnalyticsOutput {
public:
    static void SetEnabled(bool enabled);
    static bool Enabled();

    /// The service of a new run: the file service over the current data folder, or nullptr when off.
    static std::shared_ptr<IAnalyticsService> Create();
};

} // namespace Game::Services
