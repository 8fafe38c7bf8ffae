#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Replay {

/// Reads what ByteWriter writes from a byte string it does not own. Reading past the end, or a number
/// that does not fit, throws std::out_of_range; the caller turns it into a message about its file.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    std::uint8_t U8();
    std::uint16_t U16();
    std::uint32_t U32();
    float F32();
    std::uint64_t Varint();
    std::int64_t Zigzag();
    /// A varint that must not exceed `max` (counts and sizes, so a damaged file cannot ask for gigabytes).
    std::uint64_t Count(std::uint64_t max);
    std::string String(std::size_t maxLength);
    std::string_view Raw(std::size_t count);

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t offset_ = 0;
};

} // namespace Game::Replay
