#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Game::Replay {

class ByteReader;
class ByteWriter;

/// The files of a data folder as a run found them at its start: the save records with their backups,
/// buffers and whatever else the save layer keeps there, and the player preferences. A replay starts from
/// them in a folder of its own, so it never touches the player's saves. Logs, replays, temporary files
/// of atomic writes and sub-folders (snapshots) are left out.
struct SavedFile {
    std::string name; ///< A plain file name: no folder part.
    std::string bytes;
};

class SavedFiles {
public:
    /// A file larger than this is left out with a warning (save records are a few kB).
    static constexpr std::size_t MaxFileBytes = 4u << 20;

    /// Whether a file of the data folder belongs in the copy.
    static bool Belongs(const std::string& name);
    /// A name a replay may write: a plain file name that stays inside the folder.
    static bool IsSafeName(const std::string& name);

    /// The files of `folder` that belong; a file that cannot be read is logged and left out.
    static std::vector<SavedFile> Take(const std::filesystem::path& folder);
    /// Writes every file into `folder` (which must exist); the error text when one cannot be written.
    static std::optional<std::string> Restore(const std::vector<SavedFile>& files,
                                              const std::filesystem::path& folder);

    static void Write(const std::vector<SavedFile>& files, ByteWriter& out);
    /// Throws std::out_of_range on data that does not fit, std::invalid_argument on an unsafe name.
    static std::vector<SavedFile> Read(ByteReader& in);
};

} // namespace Game::Replay
