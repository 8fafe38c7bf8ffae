#pragma once

#include "localization/Language.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::App {

/// What the command line asked the game to do.
struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    bool checkContent = false;             ///< Check the shipped content, print every problem and quit.
    std::optional<std::int64_t> frames;    ///< Run this many frames, then quit with exit code 0.
    std::optional<std::uint64_t> seed;     ///< Seed of the shared random generator.
    std::optional<std::string> dataDir;    ///< Overrides the data folder.
    std::optional<std::string> screenshot; ///< Draw the last frame offscreen and write it to this PNG file.
    bool autoplay = false;                 ///< The player bot plays through the pointer, like a player.
    std::optional<int> locations;          ///< With --autoplay: quit once this many locations are played.
    /// With --autoplay: also write a picture (offscreen) at each of the bot's moments, into this folder.
    std::optional<std::string> autoplayShots;
    /// The size of the window or the picture, in pixels; the default size when not given.
    struct WindowSize {
        int width = 0;
        int height = 0;
    };
    std::optional<WindowSize> windowSize;
    /// The language of this run; the player's stored choice is left as it is.
    std::optional<Localization::Language> language;
    std::optional<std::string> record; ///< Write the run's replay into this file as it goes.
    std::optional<std::string> replay; ///< Replay this file instead of playing.
    bool force = false;                ///< With --replay: replay a file of another version or other content.
    bool noUpgrades = false;           ///< With --autoplay: the bot buys no global upgrades in the menu.
    bool analytics = true; ///< Mission events go to analytics.jsonl in the data folder; off writes nothing.
    /// The testers' tools: Space (or a shake) opens the debug overlay.
    bool dev = false;
    /// Start with the balance and snapshot screen.
    bool balancer = false;
    /// The terminal shows every log line, not only warnings and errors.
    bool verbose = false;
    /// With --headless: frames are not prepared for drawing, battles run at the fastest speed, the bot
    /// waits no longer than the game needs; the run ends as it would without.
    bool fast = false;
};

/// The result of parsing: either options or a message for the user (exit code 2).
struct LaunchOptionsResult {
    std::optional<LaunchOptions> options;
    std::string error;
};

/// Parses GNU-style long options: "--frames 10" and "--frames=10" alike.
LaunchOptionsResult ParseLaunchOptions(const std::vector<std::string>& args);

/// The text printed by --help.
std::string LaunchOptionsHelp(const std::string& programName);

} // namespace Game::App
