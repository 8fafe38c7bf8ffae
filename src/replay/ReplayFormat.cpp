/*
 * Encodes the pieces of a recording as chunk payloads and decodes them again. The writing side
 * builds a payload with FramesPayload or EndPayload and wraps it with Chunk; ReadFrames and
 * ReadEnd expect a payload whose wrapping is already off. Payloads carry no field names, so a
 * reader must take its fields in the order in which the writer put them. Frame and pointer
 * differences start afresh in each frames payload.
 */
#include "replay/ReplayFormat.h"

#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"
#include "replay/Crc32.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace Game::Replay::ReplayFormat {
namespace {

// A Same payload holds one float for whatever count it states, so a few bytes could otherwise ask
// for a huge frame list; this caps it at 16,777,216.
constexpr std::uint64_t MaxFramesPerChunk = 1u << 24;
constexpr std::uint64_t MaxEventsPerChunk = 1u << 24;
constexpr std::size_t MaxReasonLength = 4096;
// Three bits leave room for kinds 0 to 7; a higher kind would spill into the frame difference
// stored above them.
constexpr int KindBits = 3;
// 1,048,576 ms, about 17 minutes. AllMilliseconds and ReadFrames share this limit, so a time
// stored as milliseconds is one the reader accepts.
constexpr std::uint32_t MaxMilliseconds = 1u << 20;

bool AllSame(std::span<const float> times) {
    for (const float t : times) {
        // Bits are compared, not values, so 0.0 and -0.0 count as different and the stored float
        // stands for each time exactly.
        if (std::bit_cast<std::uint32_t>(t) != std::bit_cast<std::uint32_t>(times.front())) {
            return false;
        }
    }
    return true;
}

float FromMilliseconds(std::uint64_t ms) {
    return static_cast<float>(ms) / 1000.0f;
}

/// Whether every time is a whole number of milliseconds that reads back as the same float.
bool AllMilliseconds(std::span<const float> times) {
    for (const float t : times) {
        // The negated comparison also turns away NaN, for which t >= 0 is false.
        if (!(t >= 0.0f) || t > static_cast<float>(MaxMilliseconds) / 1000.0f) {
            return false;
        }
        // 0.016f gives 16, which reads back as the same float. 1/60 s gives 17, which reads back
        // as 0.017, so such times are stored as floats.
        const auto ms = static_cast<std::uint64_t>(std::llround(static_cast<double>(t) * 1000.0));
        if (std::bit_cast<std::uint32_t>(FromMilliseconds(ms)) != std::bit_cast<std::uint32_t>(t)) {
            return false;
        }
    }
    return true;
}

void CheckTime(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument("a frame time is not a number of seconds");
    }
}

} // namespace

std::string FileStart() {
    ByteWriter out;
    out.Raw(Magic);
    out.U16(Version);
    return out.Take();
}

std::string Chunk(ChunkKind kind, std::string_view payload) {
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(kind));
    out.Varint(payload.size());
    out.Raw(payload);
    // Taken before the checksum itself is appended, so it covers the kind, length and payload and
    // nothing more.
    const std::uint32_t crc = Crc32(out.bytes());
    out.U32(crc);
    return out.Take();
}

// Tries the compact forms first and falls back to floats, so the times keep their exact bits in
// each form. The events must be in frame order and none may lie before `firstFrame`: the
// differences are unsigned and would wrap.
std::string FramesPayload(std::uint64_t firstFrame, std::span<const float> times,
                          std::span<const RecordedEvent> events) {
    ByteWriter out;
    out.Varint(firstFrame);
    out.Varint(times.size());
    // AllSame is true for an empty span and front() would then have no element. The 0.0 is a
    // filler, because ReadFrames takes a float in this mode whatever the count.
    if (times.empty()) {
        out.U8(static_cast<std::uint8_t>(FrameTimes::Same));
        out.F32(0.0f);
    } else if (AllSame(times)) {
        out.U8(static_cast<std::uint8_t>(FrameTimes::Same));
        out.F32(times.front());
    } else if (AllMilliseconds(times)) {
        out.U8(static_cast<std::uint8_t>(FrameTimes::Milliseconds));
        for (const float t : times) {
            out.Varint(static_cast<std::uint64_t>(std::llround(static_cast<double>(t) * 1000.0)));
        }
    } else {
        out.U8(static_cast<std::uint8_t>(FrameTimes::Floats));
        for (const float t : times) {
            out.F32(t);
        }
    }
    out.Varint(events.size());
    // Each event: (frames since the previous event << 3 | kind), then its values; pointer positions as the
    // change from the previous pointer event of the chunk (from 0, 0 for the first).
    std::uint64_t frame = firstFrame;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (const RecordedEvent& event : events) {
        // With firstFrame 61, an event of kind 2 in frame 63 gives (2 << 3) | 2 = 18; a following
        // event of kind 1 in the same frame gives 1.
        out.Varint(((event.frame - frame) << KindBits) | static_cast<std::uint64_t>(event.kind));
        frame = event.frame;
        if (event.IsPointer()) {
            // Widened first, as the difference of two 32-bit positions may not fit in 32 bits.
            out.Zigzag(static_cast<std::int64_t>(event.x) - x);
            out.Zigzag(static_cast<std::int64_t>(event.y) - y);
            x = event.x;
            y = event.y;
        } else if (event.kind == RecordedEvent::Kind::Resize) {
            out.Varint(static_cast<std::uint64_t>(event.x));
            out.Varint(static_cast<std::uint64_t>(event.y));
        } else {
            out.Varint(static_cast<std::uint64_t>(event.key));
        }
    }
    return out.Take();
}

// Appends while it decodes, so after a throw `recording` may hold part of the chunk and should be
// dropped.
void ReadFrames(std::string_view payload, Recording& recording) {
    ByteReader in(payload);
    const std::uint64_t firstFrame = in.Varint();
    // Frames are numbered from 1: after 60 frames the next chunk must start at 61. This catches a
    // chunk that is left out or repeated.
    if (firstFrame != recording.Frames() + 1) {
        throw std::invalid_argument("its frames do not follow the frames before it");
    }
    const std::uint64_t count = in.Count(MaxFramesPerChunk);
    const auto mode = static_cast<FrameTimes>(in.U8());
    switch (mode) {
    case FrameTimes::Same: {
        const float seconds = in.F32();
        CheckTime(seconds);
        recording.frameSeconds.insert(recording.frameSeconds.end(), count, seconds);
        break;
    }
    case FrameTimes::Milliseconds:
        for (std::uint64_t i = 0; i < count; ++i) {
            // No CheckTime here: a whole number of milliseconds is finite and not negative.
            recording.frameSeconds.push_back(FromMilliseconds(in.Count(MaxMilliseconds)));
        }
        break;
    case FrameTimes::Floats:
        for (std::uint64_t i = 0; i < count; ++i) {
            const float seconds = in.F32();
            CheckTime(seconds);
            recording.frameSeconds.push_back(seconds);
        }
        break;
    default:
        throw std::invalid_argument("its frame times are of an unknown kind");
    }
    // For a chunk without frames this is firstFrame - 1, and the check in the loop then refuses
    // any event.
    const std::uint64_t lastFrame = firstFrame + count - 1;
    const std::uint64_t events = in.Count(MaxEventsPerChunk);
    std::uint64_t frame = firstFrame;
    std::int64_t x = 0;
    std::int64_t y = 0;
    for (std::uint64_t i = 0; i < events; ++i) {
        const std::uint64_t head = in.Varint();
        RecordedEvent event;
        // Undoes the packing of FramesPayload: a head of 18 gives kind 18 & 7 = 2 and a step of 18
        // >> 3 = 2 frames.
        const auto kind = head & ((1u << KindBits) - 1);
        if (kind > static_cast<std::uint64_t>(RecordedEvent::LastKind)) {
            throw std::invalid_argument("an event is of an unknown kind");
        }
        event.kind = static_cast<RecordedEvent::Kind>(kind);
        frame += head >> KindBits;
        if (count == 0 || frame > lastFrame) {
            throw std::invalid_argument("an event lies outside its chunk's frames");
        }
        event.frame = frame;
        if (event.IsPointer()) {
            x += in.Zigzag();
            y += in.Zigzag();
            if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) {
                throw std::invalid_argument("a pointer position is out of range");
            }
            event.x = static_cast<std::int32_t>(x);
            event.y = static_cast<std::int32_t>(y);
        } else if (event.kind == RecordedEvent::Kind::Resize) {
            event.x = static_cast<std::int32_t>(in.Count(1u << 20));
            event.y = static_cast<std::int32_t>(in.Count(1u << 20));
        } else {
            // BackQuote serves as the highest key code; a key numbered above it needs this limit
            // raised, or its events cannot be read back.
            const auto key = in.Count(static_cast<std::uint64_t>(Engine::KeyCode::BackQuote));
            event.key = static_cast<Engine::KeyCode>(key);
        }
        recording.events.push_back(event);
    }
    if (!in.AtEnd()) {
        throw std::invalid_argument("it holds more than its frames and events");
    }
}

std::string EndPayload(const ReplayEnd& end) {
    ByteWriter out;
    out.Varint(end.frames);
    out.String(end.reason);
    // This byte tells ReadEnd whether a records digest follows.
    out.U8(end.records ? 1 : 0);
    if (end.records) {
        end.records->Write(out);
    }
    return out.Take();
}

ReplayEnd ReadEnd(std::string_view payload) {
    ByteReader in(payload);
    ReplayEnd end;
    end.frames = in.Varint();
    end.reason = in.String(MaxReasonLength);
    if (in.U8() != 0) {
        end.records = RecordsDigest::Read(in);
    }
    if (!in.AtEnd()) {
        throw std::invalid_argument("it holds more than the end of the recording");
    }
    return end;
}

} // namespace Game::Replay::ReplayFormat
