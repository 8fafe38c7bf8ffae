#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Persistence {

/// The commit marker of a save folder ("Generation.commit"): the generation number of the last committed
/// save pass and, by content digest (SlotDigest), the version of every record that pass left in the folder,
/// and the versions the pass before it left. A save pass writes its records' buffers first, then this
/// marker (the commit), then renames the buffers into place; a start that finds a buffer the marker names
/// finishes the pass, and buffers it does not name are never read. docs/saves.md has the whole protocol.
///
/// The marker is plain JSON and holds no record content, only digests:
///
///     {"format": 1, "generation": 12, "records": {"Economy": "3f…", "Progress": "a0…"},
///      "previous": {"Economy": "3f…", "Progress": "9c…"}, "#digest": "…"}
struct CommitMarker {
    static constexpr const char* FileName = "Generation.commit";
    /// Written first, then renamed over FileName.
    static constexpr const char* NewFileName = "Generation.commit.new";
    static constexpr int Format = 1;

    /// Record file name (without extension) to the digest of its version.
    using Versions = std::map<std::string, std::string, std::less<>>;

    std::int64_t generation = 0;
    Versions records;  ///< as of `generation`
    Versions previous; ///< as of the generation before

    std::string ToText() const;
    /// The marker in `text`; nothing, with the reason in `error`, when it is not a whole marker of this
    /// format.
    static std::optional<CommitMarker> Parse(std::string_view text, std::string& error);

    friend bool operator==(const CommitMarker&, const CommitMarker&) = default;
};

} // namespace Game::Persistence
