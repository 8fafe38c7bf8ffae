#pragma once

#include "balance/ContentProblem.h"

#include <filesystem>

namespace Game::App {

/// The part of the content check that reads the sound recipes of content/audio: every recipe must be
/// readable, and every sound the game plays needs a recipe (a missing one would be silent).
class SoundContentCheck {
public:
    static void Run(const std::filesystem::path& contentRoot, Balance::ContentProblems& problems);
};

} // namespace Game::App
