/*
 * Decodes little-endian numbers, varints and length-prefixed strings from a byte view, moving one
 * shared offset past whatever is read. Single bytes go through U8 and runs of bytes through Raw;
 * these two hold the end-of-data checks, and the larger reads rely on them. A read that throws
 * midway leaves the offset after the bytes already taken.
 */
#include "replay/ByteReader.h"

#include <bit>
#include <stdexcept>

namespace Game::Replay {

std::uint8_t ByteReader::U8() {
    if (offset_ >= bytes_.size()) {
        throw std::out_of_range("the data ends early");
    }
    return static_cast<std::uint8_t>(bytes_[offset_++]);
}

std::uint16_t ByteReader::U16() {
    const std::uint16_t low = U8();
    return static_cast<std::uint16_t>(low | (U8() << 8));
}

std::uint32_t ByteReader::U32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        value |= static_cast<std::uint32_t>(U8()) << shift;
    }
    return value;
}

float ByteReader::F32() {
    return std::bit_cast<float>(U32());
}

std::uint64_t ByteReader::Varint() {
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const std::uint8_t byte = U8();
        // The tenth byte lands at bit 63, where a single bit is left, so anything above 1,
        // continuation bit included, cannot fit.
        if (shift == 63 && byte > 1) {
            throw std::out_of_range("a number is too large");
        }
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    throw std::out_of_range("a number is too large");
}

std::int64_t ByteReader::Zigzag() {
    const std::uint64_t value = Varint();
    // Undoes the sign folding: 3 gives 1 ^ all ones = -2, and 4 gives 2 ^ 0 = 2.
    return static_cast<std::int64_t>((value >> 1) ^ (~(value & 1) + 1));
}

std::uint64_t ByteReader::Count(std::uint64_t max) {
    const std::uint64_t value = Varint();
    if (value > max) {
        throw std::out_of_range("a count is larger than the file allows");
    }
    return value;
}

std::string ByteReader::String(std::size_t maxLength) {
    return std::string(Raw(static_cast<std::size_t>(Count(maxLength))));
}

std::string_view ByteReader::Raw(std::size_t count) {
    // Comparing with what remains avoids the overflow that offset_ + count could have.
    if (count > remaining()) {
        throw std::out_of_range("the data ends early");
    }
    const std::string_view part = bytes_.substr(offset_, count);
    offset_ += count;
    return part;
}

} // namespace Game::Replay
