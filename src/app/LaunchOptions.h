#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Game::Core {

/// What the command line asked the game to do.
struct LaunchOptions {
    bool showHelp = false;
    bool showVersion = false;
    bool headless = false;
    std::optional<std::int64_t> frames; ///< Run this many frames, then quit with exit code 0.
    std::optional<std::uint64_t> seed;  ///< Seed of the shared random generator.
    std::optional<std::string> dataDir; ///< Overrides the data folder.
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

} // namespace Game::Core
