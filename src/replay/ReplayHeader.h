#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace Game::Replay {

/// What a run must repeat to play the same: the game and its version, the seed of the shared generator,
/// the screen size at the first frame, the language its texts were shown in, and how text widths were
/// measured (with the font when the run drew with it, else the estimate of headless runs); texts can change
/// a layout. Kept as JSON in the file.
struct ReplayHeader {
    static constexpr const char* GameName = "Tilewarden";
    static constexpr const char* FontWidths = "font";
    static constexpr const char* EstimatedWidths = "estimate";

    std::string game = GameName;
    std::string version;
    std::uint64_t seed = 0;
    int screenWidth = 0;
    int screenHeight = 0;
    std::string textWidths = EstimatedWidths;
    int language = -1;      ///< The number of the language of the run's texts at its start; -1: not known.
    std::string recordedAt; ///< UTC, ISO 8601; for the reader only.

    nlohmann::json ToJson() const;
    /// Throws std::invalid_argument naming the member that is missing or of the wrong kind.
    static ReplayHeader FromJson(const nlohmann::json& json);
};

} // namespace Game::Replay
