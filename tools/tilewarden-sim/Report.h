#pragma once

#include "Stats.h"

#include <string>
#include <vector>

namespace Sim {

/// How the simulation was run, for the report's head.
struct RunInfo {
    std::string command; ///< the simulator's command line, to repeat the run
    int seeds = 0;
    int firstSeed = 1;
    int jobs = 1;
    int tries = 3;
    double wallSeconds = 0.0;
    std::string plotFile; ///< the plot's file name next to the report; empty for none
};

/// The report as Markdown: the locations (first try, within the tries), every wave (win rate with its
/// 95 % interval, army against enemy power, coins) and the stars over the runs, one row per setting.
std::string MarkdownReport(const RunInfo& info, const std::vector<SettingStats>& settings);

/// "97 % (91–99)": a rate and its interval in whole percent; "–" without trials.
std::string PercentText(const Interval& interval, int trials);

} // namespace Sim
