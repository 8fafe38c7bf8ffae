#pragma once

#include "GameRunner.h"

#include <optional>
#include <string>
#include <vector>

namespace Sim {

/// The simulator's command line.
struct SimOptions {
    RunnerOptions runner;
    int seeds = 100;
    int firstSeed = 1;
    int tries = 3;                      ///< runs within which a location counts as won in the report
    bool withUpgrades = true;           ///< play the setting in which the bot buys global upgrades
    bool withoutUpgrades = true;        ///< ... and the one in which it buys none
    std::string out = "balance-report"; ///< folder of report.md and report.svg
    std::string from; ///< draw the report from the games of an earlier run instead of playing
    bool help = false;
};

struct ParsedSimOptions {
    std::optional<SimOptions> options;
    std::string error;
};

/// Reads the arguments after the program name; `selfDir` is the simulator's own folder, where the game is
/// looked for unless --game names it.
ParsedSimOptions ParseSimOptions(const std::vector<std::string>& arguments, const std::string& selfDir);

std::string SimUsage();

} // namespace Sim
