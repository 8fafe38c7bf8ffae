#pragma once

#include "balance/ContentProblem.h"

#include <filesystem>
#include <ostream>

namespace Game::App {

/// Checks the designer content before the game runs it: parses every shipped table file and resolves
/// every reference between them (enemy kinds and levels of the waves, shapes, shape rewards, buffs and buff
/// groups, the spawn-count rows of every unit kind of a location, the special reward of every wave but a
/// location's last, the footprint of each unit level against the next), then the translation tables
/// (TranslationContentCheck) and the sound recipes (SoundContentCheck). Each problem names file, row and
/// column.
class ContentCheck {
public:
    static Balance::ContentProblems Run(const std::filesystem::path& contentRoot);

    /// Runs the check, prints every problem (or a line saying there is none) and returns the exit code:
    /// 0 only when there is no problem.
    static int RunAndPrint(const std::filesystem::path& contentRoot, std::ostream& out);
};

} // namespace Game::App
