#pragma once

#include "GameRecord.h"

#include <functional>
#include <string>
#include <vector>

namespace Sim {

/// One bot game to play: the seed, and whether the bot buys global upgrades.
struct GameJob {
    int seed = 1;
    bool upgrades = true;
};

/// How the games are started.
struct RunnerOptions {
    std::string game;                   ///< the game's executable
    std::vector<std::string> gameFlags; ///< passed to every game as they stand (e.g. a faster mode)
    int jobs = 6;                       ///< games running at the same time
    int runs = 20;                      ///< location runs a game may play at most
    int lastLocation = 5;               ///< a game ends once this location is won
    int triesPerLocation = 5;           ///< ... or once one location was lost this many times in a row
    double timeoutSeconds = 1800.0;     ///< wall time after which a game is stopped
    std::string scratch;                ///< folder for the games' data folders (made and removed)
};

/// The command line of one game (for the report and for a designer who wants to watch one).
std::vector<std::string> GameCommand(const RunnerOptions& options, const GameJob& job,
                                     const std::string& dataDir);

/// Plays the jobs, at most `options.jobs` at a time, each in a child process with a data folder of its own,
/// reading the bot's wave lines as they come; `progress` hears (games done, games in all) after each game.
/// The records come back in the order of the jobs.
std::vector<GameRecord> RunGames(const RunnerOptions& options, const std::vector<GameJob>& jobs,
                                 const std::function<void(int, int)>& progress);

} // namespace Sim
