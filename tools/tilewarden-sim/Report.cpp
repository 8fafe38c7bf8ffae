/*
 * Builds the balance report as one Markdown string. MarkdownReport writes the command, the seeds
 * and a line per setting, then passes the string to three table functions that append to it in
 * turn. The location and wave tables loop over the settings innermost, so the rows to be compared
 * stand next to each other. A dash fills cells for which there is nothing to divide by.
 */
#include "Report.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Sim {

namespace {

// Halves round away from zero: 0.125 becomes 13.
long Percent(double fraction) {
    return std::lround(fraction * 100.0);
}

// Rounding to whole seconds comes before the split, so a part can never show 60: 3599.6 seconds
// become 3600 and print as "1 h 00 min 00 s", while 125 print as "2 min 05 s".
std::string Duration(double seconds) {
    const long total = std::lround(seconds);
    return total >= 3600 ? fmt::format("{0} h {1:02} min {2:02} s", total / 3600, total / 60 % 60, total % 60)
                         : fmt::format("{0} min {1:02} s", total / 60, total % 60);
}

void LocationsTable(std::string& out, const RunInfo& info, const std::vector<SettingStats>& settings) {
    out += "## Locations\n\n";
    out += fmt::format("| location | setting | reached | won at the first try | won within {0} tries | "
                       "won at all, of all games | runs to the first win |\n",
                       info.tries);
    out += "|---:|---|---:|---|---|---|---:|\n";
    // The highest location found in any setting. It stays 0 without data, and the table is then
    // just its header.
    int last = 0;
    for (const SettingStats& setting : settings) {
        for (const LocationStats& location : setting.locations) {
            last = std::max(last, location.location);
        }
    }
    for (int number = 1; number <= last; ++number) {
        for (const SettingStats& setting : settings) {
            for (const LocationStats& location : setting.locations) {
                // Settings need not hold the same locations; one that lacks this number simply
                // gets no row for it.
                if (location.location != number) {
                    continue;
                }
                // The three shares have different bases: games that reached the location, games
                // counted in triedEnough, and all games of the setting. If 10 of 20 games reach a
                // location and 5 win it, "won at all" shows 25 %, not 50 %. The mean in the last
                // column needs at least one win.
                out += fmt::format("| {0} | {1} | {2} | {3} | {4} | {5} | {6} |\n", number, setting.name,
                                   location.reached, PercentText(location.FirstTry(), location.reached),
                                   PercentText(location.WithinTries(), location.triedEnough),
                                   PercentText(Wilson(location.wonEver, setting.games), setting.games),
                                   location.wonEver == 0 ? std::string("–")
                                                         : fmt::format("{0:.1f}", location.MeanRunsToWin()));
            }
        }
    }
    // The blank line ends the table, so that the next heading is not taken for part of it.
    out += "\n";
}

void WavesTable(std::string& out, const std::vector<SettingStats>& settings) {
    out += "## Waves\n\n";
    out += "Every fight of the wave, over all games and tries. Power is the sum of the \"Power\" column of "
           "the units that went into the battle and of the wave's enemies.\n\n";
    out +=
        "| location | wave | setting | fights | won | win rate (95 % interval) | army power | enemy power | "
        "army / enemy | coins after |\n";
    out += "|---:|---:|---|---:|---:|---|---:|---:|---:|---:|\n";
    // Collects each pair of location and wave once over all settings, so a wave fought in a single
    // setting still appears.
    std::vector<std::pair<int, int>> keys;
    for (const SettingStats& setting : settings) {
        for (const WaveStats& wave : setting.waves) {
            if (std::find(keys.begin(), keys.end(), std::pair{wave.location, wave.wave}) == keys.end()) {
                keys.emplace_back(wave.location, wave.wave);
            }
        }
    }
    // Pairs compare by location first and then by wave, so (1, 2) comes before (2, 1).
    std::sort(keys.begin(), keys.end());
    for (const auto& [location, number] : keys) {
        for (const SettingStats& setting : settings) {
            for (const WaveStats& wave : setting.waves) {
                if (wave.location != location || wave.wave != number) {
                    continue;
                }
                // The ratio is shown only when some fights carry power figures and the enemies'
                // mean is above zero, which rules out a division by zero. An army of 150 against
                // 120 gives 1.25.
                const std::string ratio = wave.powered == 0 || wave.MeanEnemies() <= 0.0
                                              ? std::string("–")
                                              : fmt::format("{0:.2f}", wave.MeanArmy() / wave.MeanEnemies());
                out += fmt::format(
                    "| {0} | {1} | {2} | {3} | {4} | {5} | {6:.0f} | {7:.0f} | {8} | {9:.0f} |\n", location,
                    number, setting.name, wave.fights, wave.wins, PercentText(wave.WinRate(), wave.fights),
                    wave.MeanArmy(), wave.MeanEnemies(), ratio, wave.MeanCoins());
            }
        }
    }
    out += "\n";
}

void StarsTable(std::string& out, const std::vector<SettingStats>& settings) {
    out += "## Stars over the runs\n\n";
    out += "Stars held at the end of a game's n-th location run, before the menu spends any (games that "
           "played that many runs).\n\n";
    out += "| run |";
    // The rule under the header grows along with it, two columns per setting, because a Markdown
    // table needs the same number of cells in both.
    std::string rule = "|---:|";
    for (const SettingStats& setting : settings) {
        out += fmt::format(" {0}: games | {0}: stars |", setting.name);
        rule += "---:|---:|";
    }
    out += "\n" + rule + "\n";
    // The setting with the longest list decides the number of rows.
    std::size_t runs = 0;
    for (const SettingStats& setting : settings) {
        runs = std::max(runs, setting.stars.size());
    }
    for (std::size_t run = 0; run < runs; ++run) {
        out += fmt::format("| {0} |", run + 1);
        for (const SettingStats& setting : settings) {
            if (run < setting.stars.size()) {
                out += fmt::format(" {0} | {1:.1f} |", setting.stars[run].games, setting.stars[run].Mean());
            } else {
                // Settings with fewer runs still fill their two cells; otherwise the values of the
                // settings after them would slide to the left.
                out += " 0 | – |";
            }
        }
        out += "\n";
    }
    out += "\n";
}

} // namespace

// The number of trials serves only to tell "no data" from a real rate of 0. With the Wilson
// interval, 8 wins out of 10 read "80 % (49–94)".
std::string PercentText(const Interval& interval, int trials) {
    if (trials <= 0) {
        return "–";
    }
    return fmt::format("{0} % ({1}–{2})", Percent(interval.rate), Percent(interval.low),
                       Percent(interval.high));
}

std::string MarkdownReport(const RunInfo& info, const std::vector<SettingStats>& settings) {
    std::string out = "# Balance simulation\n\n";
    out += fmt::format("`{0}`\n\n", info.command);
    // The last seed is inclusive, hence the minus 1: 20 seeds from 1 on are reported as 1 to 20.
    out +=
        fmt::format("Seeds {0} to {1} per setting, {2} games at a time; wall time {3}.\n\n", info.firstSeed,
                    info.firstSeed + info.seeds - 1, info.jobs, Duration(info.wallSeconds));
    for (const SettingStats& setting : settings) {
        out += fmt::format("- {0}: {1} games", setting.name, setting.games);
        // The bracket appears only when at least one game ended in another way than finished.
        if (setting.stalled + setting.timedOut + setting.failed > 0) {
            out += fmt::format(" ({0} stalled, {1} timed out, {2} failed; their runs up to the stop count)",
                               setting.stalled, setting.timedOut, setting.failed);
        }
        out += "\n";
    }
    out +=
        "\nRates are shares of games (locations) or fights (waves) with the 95 % Wilson interval in "
        "brackets. \"Won at all\" counts the games that won the location in any of their runs out of every "
        "game of the setting: a game that never reached the location counts as not won.\n\n";
    // Without a plot file the image link is left out, as it would point nowhere.
    if (!info.plotFile.empty()) {
        out += fmt::format("![win rates, powers, coins and stars]({0})\n\n", info.plotFile);
    }
    LocationsTable(out, info, settings);
    WavesTable(out, settings);
    StarsTable(out, settings);
    return out;
}

} // namespace Sim
