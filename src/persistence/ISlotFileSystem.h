#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Persistence {

/// The file operations the local distributor needs. Every failure throws std::system_error whose code is
/// the operating system's error number (generic category), so callers can tell a full disk from a failing
/// device. Tests put a fault-injecting implementation behind the distributor.
class ISlotFileSystem {
public:
    struct FileEntry {
        std::string fileName; ///< Name inside the folder, with extension.
        std::chrono::system_clock::time_point lastWriteTime;
    };

    virtual ~ISlotFileSystem() = default;

    virtual void CreateFolder(const std::filesystem::path& folder) = 0;
    /// Regular files of `folder`, sorted by name.
    virtual std::vector<FileEntry> List(const std::filesystem::path& folder) = 0;
    virtual std::string ReadAll(const std::filesystem::path& file) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
    /// Creates or truncates `file`, writes `bytes` and flushes them to the device before returning.
    virtual void WriteDurably(const std::filesystem::path& file, std::string_view bytes) = 0;
    /// Makes `backup` hold the current `target` (a hard link, or a durable copy where links are refused),
    /// then renames `buffer` over `target`. `target` exists at every instant.
    virtual void ReplaceKeepingBackup(const std::filesystem::path& buffer,
                                      const std::filesystem::path& target,
                                      const std::filesystem::path& backup) = 0;
    /// Makes `backup` hold the current `target`, leaving `target` in place.
    virtual void KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup) = 0;
    virtual void Move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    /// Flushes the folder's entries (renames, links) to the device.
    virtual void SyncFolder(const std::filesystem::path& folder) = 0;
    virtual void Remove(const std::filesystem::path& file) = 0;
};

} // namespace Game::Persistence
