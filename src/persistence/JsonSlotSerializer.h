#pragma once

#include "persistence/ISlotSerializer.h"
#include "persistence/SlotCipher.h"

#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace Game::Persistence {

/// Writes a record as indented JSON text (first byte '{') or, in the secure form, as the byte ']'
/// followed by its BSON document enciphered with AES-128-CBC and zero padding. Reads both forms,
/// telling them apart by the first byte. Every document written carries its content digest (SlotDigest);
/// a document read back whose digest does not match is refused, one without a digest is accepted.
class JsonSlotSerializer final : public ISlotSerializer {
public:
    static constexpr const char* ClassName = "JsonSlotSerializer";
    static constexpr std::uint8_t signatureJson = 123;
    static constexpr std::uint8_t signatureEncryptedBson = 93;
    static constexpr int cryptoKeyBytesSize = 16;

    explicit JsonSlotSerializer(std::string_view securityKey);

    bool PreferSecure() const override { return preferSecure; }
    void SetPreferSecure(bool value) override { preferSecure = value; }

    bool Serialize(Slot& source, std::string& destination,
                   std::optional<bool> secure = std::nullopt) override;
    bool Serialize(Slot& source, std::string& destination, std::string& digest,
                   std::optional<bool> secure = std::nullopt) override;
    void Deserialize(std::string_view source, Slot& destination, bool throwOnError) override;

    std::string Encode(const nlohmann::json& document,
                       std::optional<bool> secure = std::nullopt) const override;
    nlohmann::json Decode(std::string_view bytes) const override;

private:
    nlohmann::json DecodeEncryptedBson(std::string_view ciphertext) const;
    static void LogFailure(const char* action, const Slot& slot, const std::exception_ptr& failure);
    /// The cipher of the secure form, its key derived when it is first needed: the first use of the
    /// crypto library sets it up, which a run that reads and writes no secure record need not wait for.
    const SlotCipher& Cipher() const;

    std::string securityKey;
    mutable std::optional<SlotCipher> cipher;
    bool preferSecure = false;
};

} // namespace Game::Persistence
