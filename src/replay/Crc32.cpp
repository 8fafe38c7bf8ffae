/*
 * Computes a CRC-32 one byte at a time through a 256-entry table built at compile time, so nothing
 * has to be set up before the first call.
 */
#include "replay/Crc32.h"

#include <array>

namespace Game::Replay {
namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int k = 0; k < 8; ++k) {
            c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        }
        table[i] = c;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> Table = MakeTable();

} // namespace

std::uint32_t Crc32(std::string_view bytes) {
    // Starting from all ones makes leading zero bytes change the result; empty input gives 0,
    // since the final flip undoes the start value.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = Table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

} // namespace Game::Replay
