/*
 * Turns slots into stored bytes and back, in a readable form and an enciphered one. On the way out
 * a slot yields a document, the document is stamped with its digest, and the result is encoded; on
 * the way in the same steps run backwards, with the digest checked before the slot sees any
 * content. Errors inside these steps travel as exceptions up to Serialize and Deserialize, which
 * log them and turn them into a result or rethrow them on request. The cipher is built once and
 * shared by both directions.
 */
#include "persistence/JsonSlotSerializer.h"

#include "engine/platform/PlatformLog.h"
#include "persistence/ExceptionClassName.h"
#include "persistence/Slot.h"
#include "persistence/SlotDigest.h"

#include <cstring>
#include <fmt/format.h>
#include <memory>
#include <stdexcept>

namespace Game::Persistence {
namespace {

constexpr int jsonIndent = 4;

/// Length of the BSON document at the start of `plaintext`, from its little-endian size prefix.
std::size_t BsonDocumentLength(std::string_view plaintext) {
    // The smallest BSON document has 5 bytes: the 4-byte size and a closing zero.
    if (plaintext.size() < 5) {
        throw std::runtime_error("Enciphered slot data is too short for a BSON document");
    }
    std::uint32_t length = 0;
    // Starts at the highest byte, so 16 00 00 00 (hex) gives 22.
    for (int i = 3; i >= 0; --i) {
        length = (length << 8) | static_cast<unsigned char>(plaintext[static_cast<std::size_t>(i)]);
    }
    // The minimum keeps the subtraction from wrapping when the prefix claims more than is there.
    // With 16-byte blocks, a length of 22 in 32 bytes leaves a padding of 10, which passes; 16 or
    // more could not come from padding one block.
    const std::size_t padding = plaintext.size() - std::min<std::size_t>(length, plaintext.size());
    if (length < 5 || length > plaintext.size() || padding >= SlotCipher::BlockSize) {
        throw std::runtime_error("Enciphered slot data does not hold a BSON document (wrong key?)");
    }
    for (std::size_t i = length; i < plaintext.size(); ++i) {
        if (plaintext[i] != '\0') {
            throw std::runtime_error("Enciphered slot data has non-zero padding (wrong key?)");
        }
    }
    return length;
}

} // namespace

JsonSlotSerializer::JsonSlotSerializer(std::string_view securityKey) : securityKey(securityKey) {
    static_assert(sizeof(CipherKeyDerivation::Key) == cryptoKeyBytesSize);
}

const SlotCipher& JsonSlotSerializer::Cipher() const {
    // If deriving the key throws, the member stays empty and the next call tries again.
    if (!cipher) {
        cipher.emplace(CipherKeyDerivation::DeriveKey(securityKey));
    }
    return *cipher;
}

std::string JsonSlotSerializer::Encode(const nlohmann::json& document, std::optional<bool> secure) const {
    if (!secure.value_or(preferSecure)) {
        return document.dump(jsonIndent);
    }
    // BSON allows just an object at the top level, so to_bson throws for any other document.
    const std::vector<std::uint8_t> bson = nlohmann::json::to_bson(document);
    std::string bytes(1, static_cast<char>(signatureEncryptedBson));
    bytes += Cipher().Encrypt(std::string_view(reinterpret_cast<const char*>(bson.data()), bson.size()));
    return bytes;
}

nlohmann::json JsonSlotSerializer::Decode(std::string_view bytes) const {
    if (bytes.empty()) {
        throw std::runtime_error("Slot data is empty: no signature byte");
    }
    const auto signature = static_cast<std::uint8_t>(bytes.front());
    if (signature == signatureEncryptedBson) {
        return DecodeEncryptedBson(bytes.substr(1));
    }
    // The brace belongs to the JSON text, so the parser gets all the bytes, while the other
    // signature is cut off first. Text starting with a space is refused with "Unknown signature
    // 20".
    if (signature == signatureJson) {
        return nlohmann::json::parse(bytes.begin(), bytes.end());
    }
    throw std::runtime_error(fmt::format("Unknown signature {0:02x}", signature));
}

nlohmann::json JsonSlotSerializer::DecodeEncryptedBson(std::string_view ciphertext) const {
    const std::string plaintext = Cipher().Decrypt(ciphertext);
    const std::size_t length = BsonDocumentLength(plaintext);
    return nlohmann::json::from_bson(plaintext.begin(),
                                     plaintext.begin() + static_cast<std::ptrdiff_t>(length));
}

bool JsonSlotSerializer::Serialize(Slot& source, std::string& destination, std::optional<bool> secure) {
    std::string digest;
    return Serialize(source, destination, digest, secure);
}

bool JsonSlotSerializer::Serialize(Slot& source, std::string& destination, std::string& digest,
                                   std::optional<bool> secure) {
    // Both outputs are emptied first and assigned last, so a failure leaves them empty.
    destination.clear();
    digest.clear();
    try {
        nlohmann::json document = source.WriteDocument();
        // Stamping must come before encoding, or the bytes would lack the digest.
        std::string stamped = SlotDigest::Stamp(document);
        destination = Encode(document, secure.value_or(preferSecure));
        digest = std::move(stamped);
        return true;
    } catch (...) {
        LogFailure("serializing", source, std::current_exception());
        return false;
    }
}

void JsonSlotSerializer::Deserialize(std::string_view source, Slot& destination, bool throwOnError) {
    try {
        const nlohmann::json document = Decode(source);
        if (SlotDigest::Verify(document) == SlotDigest::Check::Mismatch) {
            throw std::runtime_error("the content does not match its digest: the file is damaged");
        }
        try {
            destination.ReadDocument(document);
        } catch (...) {
            // Members filled so far stay; their tracking must be hooked all the same.
            destination.AfterLoad();
            throw;
        }
        // This call stands outside the inner try, so an exception from it does not run it a second
        // time.
        destination.AfterLoad();
    } catch (...) {
        LogFailure("deserializing", destination, std::current_exception());
        if (throwOnError) {
            throw;
        }
    }
}

void JsonSlotSerializer::LogFailure(const char* action, const Slot& slot, const std::exception_ptr& failure) {
    std::string errorClass = "unknown";
    std::string message;
    // Rethrowing is the way to reach the object behind an exception_ptr; anything not derived from
    // std::exception keeps "unknown" and an empty message.
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        errorClass = ExceptionClassName(error);
        message = error.what();
    } catch (...) {
    }
    // C++ exceptions carry no stack trace of their own, so the block holds no "detruncated at" lines.
    Engine::PlatformLog::ClassMessage(
        Engine::LogType::Exception, ClassName,
        fmt::format("Exception '{0}' occurred while {1} {2}: {3}, detruncated callstack:", errorClass, action,
                    slot.Name(), message));
    Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassName, "detruncated end.");
}

} // namespace Game::Persistence
