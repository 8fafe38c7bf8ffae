#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Sim {

/// One line the player bot prints per fought wave:
/// "location 2 wave 3/6: won, coins 140, stars 4, army 310, enemies 280" (the two powers may be missing).
struct WaveLine {
    int location = 0;
    int wave = 0;  ///< 1-based
    int waves = 0; ///< waves of the location
    bool won = false;
    long long coins = 0;           ///< coins held once the wave's reward is booked
    long long stars = 0;           ///< stars held, with the ones the run has earned so far
    std::optional<double> army;    ///< power of the units that went into the battle
    std::optional<double> enemies; ///< power of the wave's enemies

    /// The wave ends its location run: a lost wave, or the last one won.
    bool EndsRun() const { return !won || wave >= waves; }
};

/// The wave of a bot line; nothing for every other line the game prints.
std::optional<WaveLine> ParseWaveLine(std::string_view line);

/// The line as the bot prints it (the inverse of ParseWaveLine).
std::string FormatWaveLine(const WaveLine& line);

} // namespace Sim
