#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Game::Persistence {

/// The content digest every written record file carries under "#digest": the SHA-256 (lower-case hex) of
/// the record's document without that member, in its compact JSON text. JSON objects keep their members
/// sorted, so the same content gives the same digest in both file forms and after a round trip. Readers
/// that do not know the member ignore it like any unknown member; files without it are accepted.
class SlotDigest {
public:
    static constexpr const char* Key = "#digest";

    enum class Check {
        Absent,   ///< the document has no digest (a file of an older version)
        Matches,  ///< the stored digest is the content's
        Mismatch, ///< the content is not what was written
    };

    /// The digest of `document`'s content, whether or not it carries one already.
    static std::string Of(const nlohmann::json& document);
    /// Adds (or replaces) the digest member; returns the digest.
    static std::string Stamp(nlohmann::json& document);
    /// Compares a stored digest with the content.
    static Check Verify(const nlohmann::json& document);
};

} // namespace Game::Persistence
