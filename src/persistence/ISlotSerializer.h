#pragma once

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
    /// Fills `destination` in place. Failures are logged, and thrown on when `throwOnError` is set.
    virtual void Deserialize(std::string_view source, Slot& destination, bool throwOnError) = 0;
};

} // namespace Game::Persistence
