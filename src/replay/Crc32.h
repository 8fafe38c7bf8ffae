#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Replay {

/// CRC-32 (the polynomial of zip and PNG, reflected, 0xEDB88320): "123456789" gives 0xCBF43926. Each
/// chunk of a replay file carries one, so a damaged byte is told apart from a file cut short.
std::uint32_t Crc32(std::string_view bytes);

} // namespace Game::Replay
