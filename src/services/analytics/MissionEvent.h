#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Services {

enum class MissionStatus { Started, Completed, Failed };

/// "mission_started", "mission_completed", "mission_failed".
std::string_view ToString(MissionStatus status);

/// One mission report as the publisher's analytics service receives it. Extra data, a reward and a fail
/// reason are never given: the game has none to report.
struct MissionEvent {
    MissionStatus status = MissionStatus::Started;
    bool isTutorial = false;
    std::string type;         ///< "location" or "wave".
    std::string name;         ///< Type and id: "wave_3".
    std::string id;           ///< "3".
    std::optional<int> score; ///< 0 on completed and failed missions; none on started ones.
    int attempt = 1;

    bool operator==(const MissionEvent&) const = default;
};

} // namespace Game::Services
