#pragma once

#include "persistence/CipherKeyDerivation.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Persistence {

/// AES-128 in CBC mode with zero padding, as used by the secure slot form. The key is fixed at
/// construction; the initialization vector is the same for every file and every run.
class SlotCipher {
public:
    static constexpr std::size_t BlockSize = 16;
    using Block = std::array<std::uint8_t, BlockSize>;

    /// The vector every secure slot file is written with.
    static const Block& DefaultInitializationVector();

    explicit SlotCipher(const CipherKeyDerivation::Key& key,
                        const Block& initializationVector = DefaultInitializationVector());

    /// Pads with zero bytes up to the next multiple of 16 (nothing when already a multiple) and enciphers.
    std::string Encrypt(std::string_view plaintext) const;
    /// Deciphers; the padding stays in the result. The input must be a whole number of blocks.
    std::string Decrypt(std::string_view ciphertext) const;

private:
    std::string Run(std::string_view input, bool encrypt) const;

    CipherKeyDerivation::Key key;
    Block initializationVector;
};

} // namespace Game::Persistence
