#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Replay {

/// SHA-256 through OpenSSL, fed in pieces.
class Sha256 {
public:
    using Digest = std::array<std::uint8_t, 32>;

    Sha256();
    ~Sha256();
    Sha256(const Sha256&) = delete;
    Sha256& operator=(const Sha256&) = delete;

    void Update(std::string_view bytes);
    /// The digest of everything fed; the object is spent afterwards.
    Digest Final();

    static Digest Of(std::string_view bytes);
    /// Lower-case hexadecimal, two digits per byte.
    static std::string Hex(const Digest& digest);

private:
    struct Context;
    std::unique_ptr<Context> context_;
};

} // namespace Game::Replay
