/*
 * Condenses the games of one setting into sums per wave, per location and per run number; the
 * rates and means are worked out later from these sums. Aggregate goes through each game's runs in
 * order, adds fights directly to the wave sums, and first gathers what the game did at each
 * location, so that a game counts once per location however often it played there. Ordered maps
 * collect the entries and give the result its order.
 */
#include "Stats.h"

#include <algorithm>
#include <map>
#include <utility>

namespace Sim {

namespace {

/// What one game did at one location.
struct LocationInGame {
    int runs = 0;
    int firstWin = 0; ///< the attempt that won it first; 0 when none did
    bool firstWon = false;
};

// The map creates a zeroed entry at the wave's first fight; the key is copied into it because only
// the values reach the result.
WaveStats& WaveOf(std::map<std::pair<int, int>, WaveStats>& waves, const WaveLine& line) {
    WaveStats& stats = waves[{line.location, line.wave}];
    stats.location = line.location;
    stats.wave = line.wave;
    return stats;
}

} // namespace

SettingStats Aggregate(std::string name, bool upgrades, const std::vector<GameRecord>& games, int tries) {
    SettingStats setting;
    setting.name = std::move(name);
    setting.upgrades = upgrades;
    std::map<int, LocationStats> locations;
    std::map<std::pair<int, int>, WaveStats> waves;
    for (const GameRecord& game : games) {
        ++setting.games;
        setting.stalled += game.end == GameEnd::Stalled;
        setting.timedOut += game.end == GameEnd::TimedOut;
        setting.failed += game.end == GameEnd::Failed;

        std::map<int, LocationInGame> played;
        const std::vector<LocationRun> runs = game.Runs();
        for (std::size_t index = 0; index < runs.size(); ++index) {
            const LocationRun& run = runs[index];
            LocationInGame& at = played[run.location];
            ++at.runs;
            if (run.attempt == 1) {
                at.firstWon = run.won;
            }
            if (run.won && at.firstWin == 0) {
                at.firstWin = run.attempt;
            }
            // back() needs a run with at least one fight.
            locations[run.location].waves = std::max(locations[run.location].waves, run.fights.back().waves);
            for (const WaveLine& fight : run.fights) {
                WaveStats& stats = WaveOf(waves, fight);
                ++stats.fights;
                stats.wins += fight.won;
                stats.coinsSum += static_cast<double>(fight.coins);
                // Sums and count grow only when both powers are there, so the two means cover the
                // same fights.
                if (fight.army && fight.enemies) {
                    ++stats.powered;
                    stats.armySum += *fight.army;
                    stats.enemiesSum += *fight.enemies;
                }
            }
            // Indexes rise from 0 in each game, so the list is never more than one entry short.
            if (setting.stars.size() <= index) {
                setting.stars.push_back(RunStars{static_cast<int>(index) + 1});
            }
            ++setting.stars[index].games;
            setting.stars[index].starsSum += static_cast<double>(run.fights.back().stars);
        }
        for (const auto& [location, at] : played) {
            LocationStats& stats = locations[location];
            stats.location = location;
            ++stats.reached;
            stats.wonFirst += at.firstWon;
            const bool wonInTime = at.firstWin != 0 && at.firstWin <= tries;
            // A game that stopped early without a win says nothing about the tries. With tries =
            // 3, a win on attempt 2 counts as won, three lost runs or a first win on attempt 4
            // count as not won, and two lost runs are left out.
            if (wonInTime || at.runs >= tries) {
                ++stats.triedEnough;
                stats.wonWithinTries += wonInTime;
            }
            if (at.firstWin != 0) {
                ++stats.wonEver;
                stats.runsToWinSum += at.firstWin;
            }
        }
    }
    for (auto& [location, stats] : locations) {
        stats.location = location;
        setting.locations.push_back(stats);
    }
    for (auto& [key, stats] : waves) {
        setting.waves.push_back(stats);
    }
    return setting;
}

} // namespace Sim
