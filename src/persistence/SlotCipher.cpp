/*
 * Enciphers and deciphers byte strings with AES-128-CBC through OpenSSL's EVP interface. Encrypt
 * and Decrypt settle the length, by padding or by refusing, and both then go through Run, which
 * needs whole blocks. Each run builds its own context from the stored key and vector, so no
 * chaining state carries over between calls.
 */
#include "persistence/SlotCipher.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace Game::Persistence {

const SlotCipher::Block& SlotCipher::DefaultInitializationVector() {
    // "Tilewarden slots" in ASCII.
    static const Block vector{0x54, 0x69, 0x6c, 0x65, 0x77, 0x61, 0x72, 0x64,
                              0x65, 0x6e, 0x20, 0x73, 0x6c, 0x6f, 0x74, 0x73};
    return vector;
}

SlotCipher::SlotCipher(const CipherKeyDerivation::Key& key, const Block& initializationVector)
    : key(key), initializationVector(initializationVector) {}

std::string SlotCipher::Encrypt(std::string_view plaintext) const {
    std::string padded(plaintext);
    // 20 bytes leave remainder 4, so 12 zeros are added to make 32. The original length is not
    // stored, so zeros ending the plaintext cannot be told from padding.
    const std::size_t remainder = padded.size() % BlockSize;
    if (remainder != 0) {
        padded.append(BlockSize - remainder, '\0');
    }
    return Run(padded, true);
}

std::string SlotCipher::Decrypt(std::string_view ciphertext) const {
    if (ciphertext.size() % BlockSize != 0) {
        throw std::runtime_error("Enciphered data is not a whole number of blocks: " +
                                 std::to_string(ciphertext.size()) + " bytes");
    }
    return Run(ciphertext, false);
}

std::string SlotCipher::Run(std::string_view input, bool encrypt) const {
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            &EVP_CIPHER_CTX_free);
    // OpenSSL's own padding is turned off: it would add bytes when enciphering and be checked for
    // when deciphering.
    if (context == nullptr ||
        EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), initializationVector.data(),
                          encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        throw std::runtime_error("AES-128-CBC setup failed");
    }
    // The spare block gives the update call room beyond the input size; the resize below trims it.
    std::string output(input.size() + BlockSize, '\0');
    int written = 0;
    int finalWritten = 0;
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    if (EVP_CipherUpdate(context.get(), out, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), out + written, &finalWritten) != 1) {
        throw std::runtime_error("AES-128-CBC failed");
    }
    output.resize(static_cast<std::size_t>(written + finalWritten));
    return output;
}

} // namespace Game::Persistence
