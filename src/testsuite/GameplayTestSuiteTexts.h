#pragma once

namespace Game::TestSuite {

/// Every text the debug overlay shows of its own, in one place until the game's translations cover it.
struct GameplayTestSuiteTexts {
    static constexpr const char* CheatsTab = "Cheats";
    static constexpr const char* ConsoleTab = "Console";
    static constexpr const char* Close = "Close";
    static constexpr const char* Counter = "FPS";
    static constexpr const char* Clear = "Clear";
    static constexpr const char* Copy = "Copy all";
    static constexpr const char* CopyEntry = "Copy";
    static constexpr const char* Back = "Back";
    static constexpr const char* NoCheats = "No cheats in this scene";
    /// The frame counter; {0} is the frames per second.
    static constexpr const char* FramesPerSecond = "FPS: {0}";
};

} // namespace Game::TestSuite
