#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Persistence {

/// Turns the storage's security key text into the 16-byte cipher key of the secure slot form:
/// the MD5 digest of the text encoded as UTF-16 little-endian without byte-order mark.
class CipherKeyDerivation {
public:
    using Key = std::array<std::uint8_t, 16>;

    static Key DeriveKey(std::string_view securityKey);

    /// UTF-8 text as UTF-16LE bytes; malformed UTF-8 sequences become U+FFFD.
    static std::string ToUtf16LittleEndian(std::string_view utf8);
};

} // namespace Game::Persistence
