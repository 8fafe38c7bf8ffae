/*
 * Builds a complete WAV image in memory from a clip's float samples, then hands it to the file
 * stream in one write. The 44-byte header comes first, so its size fields are worked out from the
 * sample count before a sample is converted. Numbers go through PutLittleEndian byte by byte,
 * which keeps the output the same whatever the host's byte order.
 */
#include "engine/audio/WavFile.h"

#include "engine/core/math/Mathf.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <vector>

namespace Engine {

namespace {

void PutLittleEndian(std::vector<char>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

} // namespace

bool WavFile::Write(const AudioClip& clip, const std::filesystem::path& file, std::string& error) {
    const std::vector<float>& samples = clip.data();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.frequency());
    std::vector<char> bytes;
    bytes.reserve(44 + dataBytes);
    const auto text = [&](const char* fourCc) { bytes.insert(bytes.end(), fourCc, fourCc + 4); };
    text("RIFF");
    // Counts the bytes after this field: 4 for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header, so 100 samples give 36 + 200 = 236.
    PutLittleEndian(bytes, 36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    PutLittleEndian(bytes, 16, 4); // size of the format block
    PutLittleEndian(bytes, 1, 2);  // PCM
    PutLittleEndian(bytes, 1, 2);  // mono
    PutLittleEndian(bytes, rate, 4);
    PutLittleEndian(bytes, rate * 2, 4); // bytes per second
    PutLittleEndian(bytes, 2, 2);        // bytes per frame
    PutLittleEndian(bytes, 16, 2);       // bits per sample
    text("data");
    PutLittleEndian(bytes, dataBytes, 4);
    for (float sample : samples) {
        // Clamping comes before the narrowing cast, so a sample of 1.5 is stored as 32767 instead
        // of wrapping to a negative value.
        const auto value =
            static_cast<std::int16_t>(std::lround(Mathf::Clamp(sample, -1.0f, 1.0f) * 32767.0f));
        PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace Engine
