#pragma once

#include "GameRecord.h"
#include "Interval.h"

#include <string>
#include <vector>

namespace Sim {

/// Every fight of one wave of one location, over all games and tries.
struct WaveStats {
    int location = 0;
    int wave = 0;
    int fights = 0;
    int wins = 0;
    int powered = 0; ///< fights whose line carried the two powers
    double armySum = 0.0;
    double enemiesSum = 0.0;
    double coinsSum = 0.0;

    Interval WinRate() const { return Wilson(wins, fights); }
    double MeanArmy() const { return powered == 0 ? 0.0 : armySum / powered; }
    double MeanEnemies() const { return powered == 0 ? 0.0 : enemiesSum / powered; }
    double MeanCoins() const { return fights == 0 ? 0.0 : coinsSum / fights; }
};

/// The runs of one location.
struct LocationStats {
    int location = 0;
    int waves = 0;
    int reached = 0;        ///< games that finished at least one run of the location
    int wonFirst = 0;       ///< ... and won the first
    int triedEnough = 0;    ///< games that won it within the tries or played that many runs of it
    int wonWithinTries = 0; ///< ... and won one of those
    int wonEver = 0;
    int runsToWinSum = 0; ///< over the games that won it

    Interval FirstTry() const { return Wilson(wonFirst, reached); }
    Interval WithinTries() const { return Wilson(wonWithinTries, triedEnough); }
    double MeanRunsToWin() const { return wonEver == 0 ? 0.0 : static_cast<double>(runsToWinSum) / wonEver; }
};

/// Stars held at the end of the n-th location run of a game (before the menu spends any).
struct RunStars {
    int run = 0; ///< 1-based
    int games = 0;
    double starsSum = 0.0;
    double Mean() const { return games == 0 ? 0.0 : starsSum / games; }
};

/// One setting of the simulation (with or without global upgrades), summed over its games.
struct SettingStats {
    std::string name;
    bool upgrades = true;
    int games = 0;
    int stalled = 0;
    int timedOut = 0;
    int failed = 0;
    std::vector<LocationStats> locations; ///< by location number
    std::vector<WaveStats> waves;         ///< by location, then wave
    std::vector<RunStars> stars;          ///< by run
};

/// Sums the games of one setting; `tries` is the number of runs within which a location counts as won.
SettingStats Aggregate(std::string name, bool upgrades, const std::vector<GameRecord>& games, int tries = 3);

} // namespace Sim
