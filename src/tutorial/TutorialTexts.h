#pragma once

namespace Game::Tutorial {

/// Every text the tutorial shows, in one place until the game's translations cover it.
struct TutorialTexts {
    /// Next to the pointer over the spawn button.
    static constexpr const char* SpawnHint = "Tap to add a unit";
    /// The bubble over the board while two units wait to be merged.
    static constexpr const char* MergeHint = "Drag a unit onto an equal one to merge them";
    /// Next to the pointer over the unit limits button.
    static constexpr const char* UpgradeHint = "Raise a unit limit";
};

} // namespace Game::Tutorial
