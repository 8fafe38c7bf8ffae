#pragma once

#include "replay/Recording.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Game::Replay {

/// The replay file (".twr"), written front to back as a run goes; docs/replays.md describes it byte by
/// byte. The file is the magic "TWREPLAY", the format version (16 bits), then chunks: each a kind byte,
/// the payload length (varint), the payload and a CRC-32 of the kind, length and payload. A header chunk,
/// the content digest and the saved files come first, then one frames chunk per second of the run, then
/// an end chunk. A reader skips chunks of kinds it does not know.
namespace ReplayFormat {

constexpr std::string_view Magic = "TWREPLAY";
constexpr std::uint16_t Version = 1;

enum class ChunkKind : std::uint8_t { Header = 'H', Content = 'C', Saves = 'S', Frames = 'F', End = 'E' };

/// How the frame times of a frames chunk are stored.
enum class FrameTimes : std::uint8_t {
    Same = 0,         ///< One float for every frame of the chunk (headless runs).
    Milliseconds = 1, ///< Whole milliseconds per frame, as varints (window runs).
    Floats = 2,       ///< One float per frame.
};

/// The magic and the version.
std::string FileStart();
std::string Chunk(ChunkKind kind, std::string_view payload);

/// The frames `firstFrame` … `firstFrame + times.size() - 1` with their events (which belong to them).
std::string FramesPayload(std::uint64_t firstFrame, std::span<const float> times,
                          std::span<const RecordedEvent> events);
/// Appends the chunk's frames and events to `recording`; they must continue its frames. Throws
/// std::out_of_range or std::invalid_argument on a payload that does not decode.
void ReadFrames(std::string_view payload, Recording& recording);

std::string EndPayload(const ReplayEnd& end);
ReplayEnd ReadEnd(std::string_view payload);

} // namespace ReplayFormat
} // namespace Game::Replay
