#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Persistence {

class Slot;

/// Turns one record into the bytes of one slot file and fills a record from such bytes.
class ISlotSerializer {
public:
    virtual ~ISlotSerializer() = default;

    virtual bool PreferSecure() const = 0;
    virtual void SetPreferSecure(bool value) = 0;
    /// Writes `source` into `destination` (replacing its content) in the given form, or the preferred one.
    /// Failures are logged, never thrown; the result says whether `destination` holds the whole record.
    virtual bool Serialize(Slot& source, std::string& destination,
                           std::optional<bool> secure = std::nullopt) = 0;
    /// The same, also giving the content digest the bytes carry (SlotDigest).
    virtual bool Serialize(Slot& source, std::string& destination, std::string& digest,
                           std::optional<bool> secure = std::nullopt) = 0;
    /// Fills `destination` in place. Failures are logged, and thrown on when `throwOnError` is set. A file
    /// whose content does not match its digest is such a failure.
    virtual void Deserialize(std::string_view source, Slot& destination, bool throwOnError) = 0;

    /// The bytes of a slot file holding `document` (which carries its digest already), in the given form or
    /// the preferred one. Throws on failure.
    virtual std::string Encode(const nlohmann::json& document,
                               std::optional<bool> secure = std::nullopt) const = 0;
    /// The document of a slot file's bytes, as stored (its digest is not checked). Throws on any malformed
    /// input.
    virtual nlohmann::json Decode(std::string_view bytes) const = 0;
};

} // namespace Game::Persistence
