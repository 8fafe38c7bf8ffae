// tilewarden-sounds: synthesizes the sound recipes of content/audio, prints the length and the levels of
// each (peak, average and loudest 50 ms, in dB below full scale) and writes them as WAV files on request,
// so that a designer hears a changed recipe without starting the game and keeps the levels in balance.

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/WavFile.h"
#include "engine/platform/ContentPath.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage = R"(Usage: tilewarden-sounds [--content DIR] [--wav DIR] [NAME]...
Synthesizes the sound recipes of DIR (default: the game's content/audio), prints the length and levels of
each sound (or of the sounds NAMEd) and, with --wav, writes each one as DIR/<name>.wav.
Exit code 1 when a recipe cannot be read.
)";

// Full scale 1.0 gives 0 dB and 0.5 gives about -6.0 dB. Silence gets a floor of -120, because its
// logarithm would be minus infinity and spoil the printed column.
double Decibels(double level) {
    return level > 0.0 ? 20.0 * std::log10(level) : -120.0;
}

struct Levels {
    double peak = 0.0;
    double rms = 0.0;
    double loudest = 0.0; ///< RMS of the loudest 50 ms.
};

// The first loop gathers the peak and the energy of the whole clip; the second slides a window
// over it to find the loudest stretch. An empty clip leaves all three levels at 0.
Levels Measure(const std::vector<float>& samples, int rate) {
    Levels levels;
    double energy = 0.0;
    for (float sample : samples) {
        levels.peak = std::max(levels.peak, static_cast<double>(std::fabs(sample)));
        energy += static_cast<double>(sample) * sample;
    }
    levels.rms = samples.empty() ? 0.0 : std::sqrt(energy / static_cast<double>(samples.size()));
    // A twentieth of a second in samples: 2205 at a rate of 44100. The lower bound of 1 matters
    // for rates below 20, where the integer division gives 0 and the mean below would divide by
    // zero.
    const std::size_t window = std::max<std::size_t>(1, static_cast<std::size_t>(rate / 20));
    double sum = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        // Once the window is full, the sample that falls out is subtracted, so each step costs the
        // same whatever the window's length. With a window of 3, step 3 drops sample 0 and keeps
        // samples 1 to 3.
        if (i >= window) {
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        }
        // Until the window is full the mean is taken over the samples so far, which gives clips
        // shorter than 50 ms a level too.
        const double count = static_cast<double>(std::min(i + 1, window));
        // Repeated adding and subtracting can leave the sum a hair below zero through rounding;
        // the square root would then be NaN.
        levels.loudest = std::max(levels.loudest, std::sqrt(std::max(sum, 0.0) / count));
    }
    return levels;
}

} // namespace

int main(int argc, char** argv) {
    std::filesystem::path content = Engine::ContentPath::Get("audio");
    std::optional<std::filesystem::path> wav;
    std::vector<std::string> names;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Both options need a value: as the last argument they fall through to the
        // unrecognized-option branch and exit code 2. The optional folder is created only for
        // --wav, and its being set is what later turns writing on.
        if ((arg == "--content" || arg == "--wav") && i + 1 < argc) {
            (arg == "--content" ? content : wav.emplace()) = argv[++i];
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (!arg.empty() && arg.front() == '-') {
            std::fprintf(stderr, "tilewarden-sounds: unrecognized option '%s'\n%s", arg.c_str(), Usage);
            return 2;
        } else {
            names.push_back(arg);
        }
    }

    Engine::AudioClipLibrary library;
    const std::size_t recipes = static_cast<std::size_t>(
        std::count_if(std::filesystem::directory_iterator(content), std::filesystem::directory_iterator(),
                      [](const auto& entry) { return entry.path().extension() == ".json"; }));
    // A count that differs from the number of .json files does not stop the run: the sounds that
    // did load are still listed, and only the exit code tells.
    const bool allRead = static_cast<std::size_t>(library.LoadFolder(content)) == recipes;
    if (wav) {
        std::filesystem::create_directories(*wav);
    }
    std::printf("%-18s %7s %8s %8s %8s\n", "sound", "seconds", "peak dB", "rms dB", "50ms dB");
    for (const auto& [name, clip] : library.clips()) {
        if (!names.empty() && std::find(names.begin(), names.end(), name) == names.end()) {
            continue;
        }
        const Levels levels = Measure(clip->data(), clip->frequency());
        std::printf("%-18s %7.2f %8.1f %8.1f %8.1f\n", name.c_str(), clip->length(), Decibels(levels.peak),
                    Decibels(levels.rms), Decibels(levels.loudest));
        std::string error;
        // Without --wav the write is never tried. The first failed write ends the program, so the
        // sounds after it are not listed.
        if (wav && !Engine::WavFile::Write(*clip, *wav / (name + ".wav"), error)) {
            std::fprintf(stderr, "tilewarden-sounds: %s\n", error.c_str());
            return 1;
        }
    }
    return allRead ? 0 : 1;
}
