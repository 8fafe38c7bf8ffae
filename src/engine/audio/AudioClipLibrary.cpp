/*
 * Loads sound recipes from JSON files into a map of clips by name. LoadFolder passes each file to
 * LoadFile, which parses, checks and prepares it before Add stores the clip. A failure at any of
 * these steps goes through Report, which both logs and records it, and the remaining files still
 * load.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/audio/SoundParameters.h"
#include "engine/audio/SoundSynthesizer.h"
#include "engine/core/Resources.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace Engine {
void AudioClipLibrary::Report(const std::filesystem::path& file, std::string problem) {
    // Logged first, since the text is moved into the list afterwards.
    PlatformLog::ClassMessage(LogType::Error, "AudioClipLibrary",
                              fmt::format("{0}: {1}", file.string(), problem));
    problems_.push_back({file, std::move(problem)});
}

int AudioClipLibrary::LoadFolder(const std::filesystem::path& folder, int sampleRate) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file() && it->path().extension() == ".json") {
            files.push_back(it->path());
        }
    }
    // Checked after the loop because a failed step also ends it; files found until then are not
    // loaded.
    if (ec) {
        Report(folder, fmt::format("cannot list the sound folder ({0})", ec.message()));
        return 0;
    }
    // Directory order is unspecified. Sorting makes it predictable which of two recipes with the
    // same name is kept: a.json wins over b.json.
    std::sort(files.begin(), files.end());
    const auto loaded = std::count_if(files.begin(), files.end(), [&](const std::filesystem::path& file) {
        return LoadFile(file, sampleRate);
    });
    return static_cast<int>(loaded);
}

bool AudioClipLibrary::LoadFile(const std::filesystem::path& file, int sampleRate) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Report(file, "cannot open the file");
        return false;
    }
    // The last argument turns parse exceptions off, so bad input comes back as a discarded value.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) {
        Report(file, "not valid JSON");
        return false;
    }
    std::string error;
    const auto parameters = SoundParameters::FromJson(json, error);
    if (!parameters) {
        Report(file, error);
        return false;
    }
    // Refused here because Add would replace the earlier clip.
    if (clips_.contains(parameters->name)) {
        Report(file,
               fmt::format("a sound named \"{0}\" is already loaded; this one is skipped", parameters->name));
        return false;
    }
    Add(SoundSynthesizer::Prepare(*parameters, sampleRate));
    return true;
}

void AudioClipLibrary::Add(std::shared_ptr<AudioClip> clip) {
    if (!clip) {
        return;
    }
    const std::string name = clip->name();
    clips_[name] = std::move(clip);
}

void AudioClipLibrary::RegisterResources() const {
    for (const auto& [name, clip] : clips_) {
        Resources::Register<const AudioClip>(name, clip);
    }
}

std::shared_ptr<AudioClip> AudioClipLibrary::Get(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

} // namespace Engine
