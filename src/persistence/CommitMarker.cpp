/*
 * Converts a commit marker to and from JSON text. ToText writes the format number, the generation
 * and the two version maps, then stamps a digest over the document. Parse checks in the opposite
 * direction: JSON shape, digest, format, then members. The first check that fails sets the error
 * text and yields nothing, so a caller never sees a half-filled marker.
 */
#include "persistence/CommitMarker.h"

#include "persistence/SlotDigest.h"

#include <nlohmann/json.hpp>

namespace Game::Persistence {
namespace {

nlohmann::json VersionsToJson(const CommitMarker::Versions& versions) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, digest] : versions) {
        out[name] = digest;
    }
    return out;
}

bool VersionsFromJson(const nlohmann::json& in, CommitMarker::Versions& versions) {
    if (!in.is_object()) {
        return false;
    }
    for (const auto& [name, digest] : in.items()) {
        // The type is tested before the get below, which would throw on a value that is not a
        // string.
        if (!digest.is_string() || name.empty()) {
            return false;
        }
        versions.emplace(name, digest.get<std::string>());
    }
    return true;
}

} // namespace

std::string CommitMarker::ToText() const {
    nlohmann::json document = {
        {"format", Format},
        {"generation", generation},
        {"records", VersionsToJson(records)},
        {"previous", VersionsToJson(previous)},
    };
    // Stamped once every member is in place, because Parse verifies the complete document against
    // this digest.
    SlotDigest::Stamp(document);
    return document.dump(4) + "\n";
}

std::optional<CommitMarker> CommitMarker::Parse(std::string_view text, std::string& error) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "it is not a JSON object";
        return std::nullopt;
    }
    if (SlotDigest::Verify(document) != SlotDigest::Check::Matches) {
        error = "its content does not match its digest";
        return std::nullopt;
    }
    const auto format = document.find("format");
    if (format == document.end() || !format->is_number_integer() || format->get<std::int64_t>() != Format) {
        error = "it is of an unknown format";
        return std::nullopt;
    }
    CommitMarker marker;
    const auto generation = document.find("generation");
    const auto records = document.find("records");
    const auto previous = document.find("previous");
    // The order matters: each iterator is compared with end before it is dereferenced, and the
    // version maps are converted last.
    if (generation == document.end() || !generation->is_number_integer() || records == document.end() ||
        previous == document.end() || !VersionsFromJson(*records, marker.records) ||
        !VersionsFromJson(*previous, marker.previous)) {
        error = "a member is missing or of the wrong type";
        return std::nullopt;
    }
    marker.generation = generation->get<std::int64_t>();
    return marker;
}

} // namespace Game::Persistence
