#include "replay/Sha256.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <stdexcept>

namespace Game::Replay {

struct Sha256::Context {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> md{EVP_MD_CTX_new(), &EVP_MD_CTX_free};
};

namespace {

/// The algorithm, looked up once: a lookup by name goes through the library's provider tables, which
/// costs more than hashing a small file, and a content digest starts one hash per part.
const EVP_MD* Algorithm() {
    static EVP_MD* const algorithm = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    return algorithm;
}

} // namespace

Sha256::Sha256() : context_(std::make_unique<Context>()) {
    const EVP_MD* algorithm = Algorithm();
    if (algorithm == nullptr || context_->md == nullptr ||
        EVP_DigestInit_ex(context_->md.get(), algorithm, nullptr) != 1) {
        throw std::runtime_error("SHA-256 cannot be started");
    }
}

Sha256::~Sha256() = default;

void Sha256::Update(std::string_view bytes) {
    if (EVP_DigestUpdate(context_->md.get(), bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("SHA-256 failed");
    }
}

Sha256::Digest Sha256::Final() {
    Digest digest{};
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(context_->md.get(), digest.data(), &length) != 1 || length != digest.size()) {
        throw std::runtime_error("SHA-256 failed");
    }
    return digest;
}

Sha256::Digest Sha256::Of(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes);
    return sha.Final();
}

std::string Sha256::Hex(const Digest& digest) {
    std::string text;
    text.reserve(digest.size() * 2);
    for (const std::uint8_t byte : digest) {
        text += fmt::format("{0:02x}", byte);
    }
    return text;
}

} // namespace Game::Replay
