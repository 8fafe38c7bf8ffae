#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Replay {

/// Appends the replay file's basic values to a byte string: little-endian fixed-size numbers, LEB128
/// variable-length unsigned numbers, zigzag-coded signed ones and length-prefixed strings.
class ByteWriter {
public:
    void U8(std::uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void F32(float value);
    void Varint(std::uint64_t value);
    void Zigzag(std::int64_t value);
    /// Length (varint), then the bytes.
    void String(std::string_view text);
    void Raw(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }
    std::size_t size() const { return bytes_.size(); }
    void Clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

} // namespace Game::Replay
