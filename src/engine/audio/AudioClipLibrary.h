#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The game's sounds by name, made from the recipes in a content folder (content/audio/*.json). A recipe
/// is read at once and its samples are synthesized when a backend first needs them. A recipe that cannot
/// be read is reported with its file and skipped; the others load.
class AudioClipLibrary {
public:
    /// A recipe that could not be used, and why.
    struct Problem {
        std::filesystem::path file;
        std::string message;
    };

    /// Reads every *.json file of `folder` in name order. Returns how many clips were made.
    int LoadFolder(const std::filesystem::path& folder, int sampleRate = 44100);

    /// Reads one recipe file; false (with the problem logged) when it cannot be used.
    bool LoadFile(const std::filesystem::path& file, int sampleRate = 44100);

    void Add(std::shared_ptr<AudioClip> clip);

    /// Every problem met by the loads so far, in order.
    const std::vector<Problem>& problems() const { return problems_; }

    /// Makes every clip a loadable resource of the current runtime (`const AudioClip`, by its name), so that
    /// templates and scene builders find the sounds by name.
    void RegisterResources() const;

    /// The clip of that name, or nullptr.
    std::shared_ptr<AudioClip> Get(std::string_view name) const;

    const std::map<std::string, std::shared_ptr<AudioClip>, std::less<>>& clips() const { return clips_; }

private:
    void Report(const std::filesystem::path& file, std::string problem);

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips_;
    std::vector<Problem> problems_;
};

} // namespace Engine
