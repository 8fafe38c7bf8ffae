/*
 * Writes small clips to WAV files and checks the outcome. The first test reads the file back as
 * raw bytes and compares header fields and samples at their fixed offsets. The second expects a
 * failed write to return false and name the path.
 */
#include "engine/audio/WavFile.h"

#include "support/TempFolder.h"

#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace {

// Puts a little-endian number together from its highest byte down: 0x40, 0x1F gives 0x1F40 = 8000.
// The bounds are not checked, so the caller makes sure that at + size lies within the data.
std::uint32_t Read(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

TEST(WavFileTest, WritesMonoSixteenBitPcmAtTheClipRate) {
    TestSupport::TempFolder folder;
    const Engine::AudioClip clip("tone", 8000, {0.0f, 1.0f, -1.0f, 0.5f, 2.0f});
    std::string error;
    ASSERT_TRUE(Engine::WavFile::Write(clip, folder.path / "tone.wav", error)) << error;

    std::ifstream in(folder.path / "tone.wav", std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // A 44-byte header and five samples of two bytes. It is an ASSERT because the reads below
    // index without a check.
    ASSERT_EQ(bytes.size(), 44u + 10u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(Read(bytes, 4, 4), 36u + 10u);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Read(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Read(bytes, 22, 2), 1u) << "mono";
    EXPECT_EQ(Read(bytes, 24, 4), 8000u);
    EXPECT_EQ(Read(bytes, 34, 2), 16u);
    EXPECT_EQ(Read(bytes, 40, 4), 10u);
    // Full scale is 32767 both ways, so -1 gives -32767. 0.5 gives 16383.5, rounded to 16384, and
    // 2.0 is held at 32767.
    const std::int16_t samples[] = {0, 32767, -32767, 16384, 32767}; // clamped at full scale
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(Read(bytes, 44 + 2 * i, 2)), samples[i]) << i;
    }
}

TEST(WavFileTest, AFolderThatDoesNotExistIsAnError) {
    const Engine::AudioClip clip("tone", 8000, {0.0f});
    std::string error;
    EXPECT_FALSE(Engine::WavFile::Write(clip, "/nonexistent-folder/tone.wav", error));
    EXPECT_EQ(error, "cannot write /nonexistent-folder/tone.wav");
}

} // namespace
