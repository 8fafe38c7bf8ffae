/*
 * Loads the sound recipes into a library of its own and adds two kinds of findings to the caller's
 * list: what the library could not load, and sounds the game names that the library does not have.
 */
#include "app/SoundContentCheck.h"

#include "engine/audio/AudioClipLibrary.h"
#include "services/audio/GameSounds.h"

#include <fmt/format.h>

namespace Game::App {

void SoundContentCheck::Run(const std::filesystem::path& contentRoot, Balance::ContentProblems& problems) {
    const std::filesystem::path folder = contentRoot / "audio";
    Engine::AudioClipLibrary library;
    library.LoadFolder(folder);
    for (const auto& problem : library.problems()) {
        // Places are given relative to the content root: a problem with the folder itself reads
        // "audio", one with click.json inside it "audio/click.json".
        const std::string file =
            problem.file == folder ? "audio" : "audio/" + problem.file.filename().string();
        problems.push_back({file, 0, "", problem.message});
    }
    for (std::string_view name : Services::GameSounds::Names()) {
        if (library.Get(name) == nullptr) {
            // Reported where its recipe is looked for first: the file named after it.
            problems.push_back(
                {fmt::format("audio/{0}.json", name), 0, "",
                 fmt::format("no recipe is named \"{0}\", a sound the game plays; it stays silent", name)});
        }
    }
}

} // namespace Game::App
