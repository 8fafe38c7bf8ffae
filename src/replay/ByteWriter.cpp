/*
 * Encodes numbers least significant byte first by shifting, so the result does not depend on the
 * machine's byte order.
 */
#include "replay/ByteWriter.h"

#include <bit>

namespace Game::Replay {

void ByteWriter::U16(std::uint16_t value) {
    U8(static_cast<std::uint8_t>(value));
    U8(static_cast<std::uint8_t>(value >> 8));
}

void ByteWriter::U32(std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        U8(static_cast<std::uint8_t>(value >> shift));
    }
}

void ByteWriter::F32(float value) {
    U32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::Varint(std::uint64_t value) {
    while (value >= 0x80) {
        // Seven bits go out at a time, the top bit saying that more follow: 300 becomes 0xAC 0x02.
        U8(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    U8(static_cast<std::uint8_t>(value));
}

void ByteWriter::Zigzag(std::int64_t value) {
    // The right shift gives all ones for a negative value, so -2 becomes 3 and 2 becomes 4.
    Varint((static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63));
}

void ByteWriter::String(std::string_view text) {
    Varint(text.size());
    Raw(text);
}

} // namespace Game::Replay
