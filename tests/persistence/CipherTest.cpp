/*
 * Checks the slot encryption against known answers: AES-128 in CBC mode with zero padding, and a
 * key that is the MD5 digest of the passphrase in UTF-16LE. Hex helpers turn the readable vectors
 * into raw bytes and results back into text. Together the tests pin the byte format, so a change
 * in padding, text encoding or key derivation shows up here as a mismatch.
 */
#include "persistence/CipherKeyDerivation.h"
#include "persistence/SlotCipher.h"

#include <gtest/gtest.h>
#include <string>

namespace Game::Persistence {
namespace {

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Reads two digits at a time; a last digit without a partner is ignored.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and
        // index outside `digits`.
        const auto byte = static_cast<unsigned char>(c);
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
    }
    return hex;
}

// The text must hold at most N bytes, that is 2N digits; with fewer, the rest of the array stays
// zero.
template <std::size_t N>
std::array<std::uint8_t, N> ArrayFromHex(std::string_view hex) {
    const std::string bytes = FromHex(hex);
    std::array<std::uint8_t, N> result{};
    std::copy(bytes.begin(), bytes.end(), result.begin());
    return result;
}

// NIST SP 800-38A, F.2.1 CBC-AES128.Encrypt (and F.2.2 for the way back).
TEST(SlotCipherTest, MatchesTheNistCbcAes128Vector) {
    const auto key = ArrayFromHex<16>("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = ArrayFromHex<16>("000102030405060708090a0b0c0d0e0f");
    const std::string plaintext = FromHex("6bc1bee22e409f96e93d7e117393172a"
                                          "ae2d8a571e03ac9c9eb76fac45af8e51"
                                          "30c81c46a35ce411e5fbc1191a0a52ef"
                                          "f69f2445df4f9b17ad2b417be66c3710");
    const std::string expected = "7649abac8119b246cee98e9b12e9197d"
                                 "5086cb9b507219ee95db113a917678b2"
                                 "73bed6b8e3c1743b7116e69e22229516"
                                 "3ff1caa1681fac09120eca307586e1a7";
    const SlotCipher cipher(key, iv);

    // The plaintext is 64 bytes, exactly four blocks, so no padding is added and decryption gives
    // back the very same string.
    const std::string ciphertext = cipher.Encrypt(plaintext);

    EXPECT_EQ(ToHex(ciphertext), expected);
    EXPECT_EQ(cipher.Decrypt(ciphertext), plaintext);
}

TEST(SlotCipherTest, PadsWithZerosToTheNextBlockOnlyWhenNeeded) {
    const SlotCipher cipher(CipherKeyDerivation::DeriveKey("key"));
    struct Case {
        std::size_t plainSize;
        std::size_t cipherSize;
    };
    // Sizes round up to a multiple of 16: 17 becomes 32 with 15 zeros added, while 0, 16 and 32
    // stay as they are.
    for (const Case& c : {Case{0, 0}, Case{1, 16}, Case{15, 16}, Case{16, 16}, Case{17, 32}, Case{32, 32}}) {
        const std::string plaintext(c.plainSize, 'x');
        const std::string ciphertext = cipher.Encrypt(plaintext);
        ASSERT_EQ(ciphertext.size(), c.cipherSize) << "plaintext of " << c.plainSize;
        // Decrypt returns the padding along with the text, as nothing in the ciphertext tells how
        // long the plaintext was.
        std::string padded = plaintext + std::string(c.cipherSize - c.plainSize, '\0');
        EXPECT_EQ(cipher.Decrypt(ciphertext), padded) << "plaintext of " << c.plainSize;
    }
}

TEST(SlotCipherTest, RefusesCiphertextThatIsNotWholeBlocks) {
    const SlotCipher cipher(CipherKeyDerivation::DeriveKey("key"));
    // One whole block and one byte over.
    EXPECT_THROW(cipher.Decrypt(std::string(17, 'x')), std::runtime_error);
}

// Digests computed with: printf '<key>' | iconv -f UTF-8 -t UTF-16LE | md5sum
TEST(CipherKeyDerivationTest, IsTheMd5OfTheUtf16LittleEndianBytes) {
    struct Case {
        const char* key;
        const char* md5;
    };
    const Case cases[] = {
        {"key", "e26da00c633ac5bc9f3cedb3e36eaf1e"},
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"Tilewarden-Key-\xc3\xa4\xe2\x82\xac\xf0\x9d\x84\x9e", "144dabae6f300673d2951176e5a27941"}, // ä € 𝄞
    };
    for (const Case& c : cases) {
        const auto key = CipherKeyDerivation::DeriveKey(c.key);
        // The digest is viewed with an explicit size, since it is raw bytes with no terminator and
        // may contain zeros.
        EXPECT_EQ(ToHex(std::string_view(reinterpret_cast<const char*>(key.data()), key.size())), c.md5)
            << c.key;
    }
}

TEST(CipherKeyDerivationTest, EncodesSupplementaryCharactersAsSurrogatePairs) {
    // "A" becomes 41 00. The second character is U+1D11E, which splits into D834 and DD1E and is
    // written low byte first as 34 d8 1e dd.
    EXPECT_EQ(ToHex(CipherKeyDerivation::ToUtf16LittleEndian("A\xf0\x9d\x84\x9e")), "410034d81edd");
    EXPECT_EQ(ToHex(CipherKeyDerivation::ToUtf16LittleEndian("\xff")), "fdff"); // malformed: U+FFFD
}

} // namespace
} // namespace Game::Persistence
