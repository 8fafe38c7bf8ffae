#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Game::Balancer {

/// The save snapshots of the data folder: sub-folders named "snap_…" that hold copies of its slot files.
/// A snapshot name typed by a tester is checked before it becomes a folder: it must stay a plain name in
/// the data folder (no path separators, no "..", nothing absolute).
class SnapshotFolders {
public:
    static constexpr const char* Prefix = "snap_";
    using LogLine = std::function<void(const std::string&)>;

    /// `log` receives the line of every file copied.
    SnapshotFolders(std::filesystem::path dataFolder, LogLine log);

    /// The snapshot folders, sorted by name.
    std::vector<std::string> List() const;
    /// Whether `id` names an existing snapshot folder.
    bool Exists(const std::string& id) const;

    /// The folder name for what the tester typed: "snap_" in front unless it starts with it already.
    /// Nothing, with the reason in `error`, when the name is empty or would leave the data folder.
    static std::optional<std::string> FolderName(const std::string& input, std::string& error);

    /// Copies every "*.slot" file of the data folder into the folder `id` (made when missing), replacing
    /// copies of the same name. Returns the reason when it fails.
    std::optional<std::string> Make(const std::string& id) const;
    /// Deletes every "*.slot", "*.buffer" and "*.backup" file of the data folder, then copies the slot files
    /// of snapshot `id` in. False (nothing touched) when the snapshot does not exist; a file that cannot
    /// be copied is logged and the others still are.
    bool Restore(const std::string& id) const;
    /// Deletes snapshot `id` with everything in it; false when there is none.
    bool Remove(const std::string& id) const;

    const std::filesystem::path& DataFolder() const { return dataFolder; }

private:
    /// The folder of snapshot `id`, when `id` is a snapshot name that stays inside the data folder.
    std::optional<std::filesystem::path> FolderOf(const std::string& id) const;
    void Log(const std::string& line) const;

    std::filesystem::path dataFolder;
    LogLine log;
};

} // namespace Game::Balancer
