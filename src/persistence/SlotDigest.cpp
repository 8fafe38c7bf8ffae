/*
 * Hashes a document's JSON text with SHA-256, stores the result in the document itself and later
 * checks it. Stamp and Verify both go through Of, which leaves the digest member out, so a stamped
 * document still hashes to the value it carries.
 */
#include "persistence/SlotDigest.h"

#include <array>
#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace Game::Persistence {
namespace {

std::string Sha256Hex(std::string_view bytes) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (context == nullptr || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        throw std::runtime_error("SHA-256 digest of a slot failed");
    }
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, two characters per byte: 0xA7 gives 'a' from 0xA7 >> 4 = 10, then '7'
        // from 0xA7 & 0x0F = 7.
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0x0F];
    }
    return text;
}

} // namespace

std::string SlotDigest::Of(const nlohmann::json& document) {
    if (!document.is_object() || !document.contains(Key)) {
        return Sha256Hex(document.dump());
    }
    nlohmann::json content = document;
    content.erase(Key);
    return Sha256Hex(content.dump());
}

std::string SlotDigest::Stamp(nlohmann::json& document) {
    std::string digest = Of(document);
    document[Key] = digest;
    return digest;
}

SlotDigest::Check SlotDigest::Verify(const nlohmann::json& document) {
    if (!document.is_object()) {
        return Check::Absent;
    }
    const auto stored = document.find(Key);
    if (stored == document.end()) {
        return Check::Absent;
    }
    // A digest member of another type counts as damage, not as absence; get_ref below would throw
    // on it.
    if (!stored->is_string()) {
        return Check::Mismatch;
    }
    return stored->get_ref<const std::string&>() == Of(document) ? Check::Matches : Check::Mismatch;
}

} // namespace Game::Persistence
