#pragma once

namespace Game::Balance {
class BattleWavesInfo;
}

namespace Game::Progress {

class ProgressSlot;

/// The after-load check of the progress record against the wave table: the location is one the table
/// has, the wave one of that location's, the phase one the location loop can go on from, and the counters
/// and the star buffer are not negative. Returns how many values were mended (each with a warning).
class ProgressSlotCheck {
public:
    /// Without a wave table only the bounds that need none are checked.
    static int Run(ProgressSlot& progress, const Balance::BattleWavesInfo* waves);
};

} // namespace Game::Progress
