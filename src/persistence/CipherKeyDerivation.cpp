/*
 * Turns a text key into a fixed-size binary key by decoding it from UTF-8, encoding it again as
 * little-endian UTF-16 and taking the MD5 digest of those bytes. The digest depends on each byte,
 * so a change to the decoding, the replacement of malformed input or the byte order would give a
 * different key for affected texts.
 */
#include "persistence/CipherKeyDerivation.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace Game::Persistence {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

/// Decodes one UTF-8 sequence at `position` and advances past it.
char32_t DecodeUtf8(std::string_view text, std::size_t& position) {
    // The caller must pass a position inside the text. The unsigned cast keeps bytes above 0x7F
    // from becoming negative.
    const auto lead = static_cast<unsigned char>(text[position]);
    ++position;
    int continuation = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        continuation = 1;
        codePoint = lead & 0x1F;
        // The smallest value that needs this length; longer spellings are rejected, so C0 80 does
        // not decode to zero.
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        continuation = 2;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        continuation = 3;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte or an impossible lead uses up just that one byte.
        return replacementCharacter;
    }
    for (int i = 0; i < continuation; ++i) {
        if (position >= text.size() || (static_cast<unsigned char>(text[position]) & 0xC0) != 0x80) {
            // The offending byte is not consumed, so decoding resumes with it: E2 41 gives the
            // replacement character and then the letter A.
            return replacementCharacter;
        }
        // Each continuation byte adds six bits: E2 82 AC builds up to 0x20AC.
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[position]) & 0x3F);
        ++position;
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return replacementCharacter;
    }
    return codePoint;
}

// Writes the low byte first, so 0x20AC becomes AC 20 on a machine of either byte order.
void AppendUnit(std::string& out, char16_t unit) {
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>((unit >> 8) & 0xFF);
}

} // namespace

std::string CipherKeyDerivation::ToUtf16LittleEndian(std::string_view utf8) {
    std::string out;
    // Enough for any input, since one UTF-8 byte yields at most two output bytes.
    out.reserve(utf8.size() * 2);
    std::size_t position = 0;
    while (position < utf8.size()) {
        const char32_t codePoint = DecodeUtf8(utf8, position);
        if (codePoint < 0x10000) {
            AppendUnit(out, static_cast<char16_t>(codePoint));
            continue;
        }
        // Code points beyond 16 bits become a surrogate pair: 0x1F600 leaves 0xF600, which splits
        // into D83D and DE00.
        const char32_t offset = codePoint - 0x10000;
        AppendUnit(out, static_cast<char16_t>(0xD800 + (offset >> 10)));
        AppendUnit(out, static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
    return out;
}

CipherKeyDerivation::Key CipherKeyDerivation::DeriveKey(std::string_view securityKey) {
    const std::string bytes = ToUtf16LittleEndian(securityKey);
    Key key{};
    unsigned int length = 0;
    // The smart pointer frees the context on the throwing path too.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // The steps run left to right and stop at the first failure. The length check ensures that the
    // digest fills the key exactly.
    if (context == nullptr || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), key.data(), &length) != 1 || length != key.size()) {
        throw std::runtime_error("MD5 digest of the security key failed");
    }
    return key;
}

} // namespace Game::Persistence
