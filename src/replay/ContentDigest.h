#pragma once

#include "replay/Sha256.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Game::Replay {

class ByteReader;
class ByteWriter;

/// A digest of the shipped content files (every file under the content folder, path and bytes), and a
/// short digest per part so that a refusal can say what changed: one part per file, except pictures,
/// which are summed per folder (they are many and rarely change how a run plays).
struct ContentDigest {
    struct Part {
        std::string
            name; ///< A file's path under the content folder, or a folder's path + "/" for its pictures.
        std::uint32_t digest = 0;
    };

    Sha256::Digest total{};
    std::vector<Part> parts; ///< Sorted by name.

    static ContentDigest Of(const std::filesystem::path& contentRoot);
    /// The same, given up (with what was taken so far) once `stop` is set.
    static ContentDigest Of(const std::filesystem::path& contentRoot, const std::atomic<bool>& stop);

    /// The replay file's content chunk of this digest (kind, length, payload, check).
    std::string Chunk() const;

    bool Matches(const ContentDigest& other) const { return total == other.total; }
    /// What differs between `recorded` and this digest, one phrase per part ("balance/waves.tsv changed",
    /// "art/ui/ pictures changed", "audio/new.json is new", "balance/old.tsv is missing").
    std::vector<std::string> DifferencesFrom(const ContentDigest& recorded) const;

    void Write(ByteWriter& out) const;
    static ContentDigest Read(ByteReader& in);
};

} // namespace Game::Replay
