#pragma once

#include "WaveLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace Sim {

/// How a game of the simulation ended.
enum class GameEnd {
    Finished, ///< the bot played its location runs, or the last location was won
    Stalled,  ///< the bot stopped making progress (the game's exit code 1) or met a dead end (3)
    TimedOut, ///< the game ran longer than the simulator allows
    Failed,   ///< the game could not run or ended otherwise
};

/// One run of a location, from its first wave to a lost wave or its last one won.
struct LocationRun {
    int location = 0;
    int attempt = 0; ///< 1 for the first run of this location in the game
    bool won = false;
    std::vector<WaveLine> fights;
};

/// Everything one bot game printed.
struct GameRecord {
    int seed = 0;
    bool upgrades = true; ///< the bot bought global upgrades
    GameEnd end = GameEnd::Finished;
    int exitCode = 0;
    std::vector<WaveLine> waves;

    /// The waves grouped into location runs; a run cut off by the end of the game is left out.
    std::vector<LocationRun> Runs() const;
};

/// The records as text, one "game SEED upgrades|none END EXIT" line per game followed by its wave lines, and
/// back: the report of a run can be drawn again from the file (tilewarden-sim --from FILE).
std::string RecordsText(const std::vector<GameRecord>& records);
std::vector<GameRecord> ParseRecords(std::string_view text);

} // namespace Sim
