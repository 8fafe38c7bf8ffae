/*
 * Declares the POSIX implementation of the slot file interface; it adds no fields, so its methods
 * work from the paths they are given.
 */
#pragma once

#include "persistence/ISlotFileSystem.h"

namespace Game::Persistence {

/// The slot file operations on a POSIX file system, with fsync where durability depends on it.
class PosixSlotFileSystem final : public ISlotFileSystem {
public:
    void CreateFolder(const std::filesystem::path& folder) override;
    std::vector<FileEntry> List(const std::filesystem::path& folder) override;
    std::string ReadAll(const std::filesystem::path& file) override;
    bool Exists(const std::filesystem::path& file) override;
    void WriteDurably(const std::filesystem::path& file, std::string_view bytes) override;
    // The buffer must be completely written and the target must exist before the call. On success
    // the buffer's name is gone, because its file has become the target.
    void ReplaceKeepingBackup(const std::filesystem::path& buffer, const std::filesystem::path& target,
                              const std::filesystem::path& backup) override;
    void KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup) override;
    void Move(const std::filesystem::path& from, const std::filesystem::path& to) override;
    void SyncFolder(const std::filesystem::path& folder) override;
    void Remove(const std::filesystem::path& file) override;
};

} // namespace Game::Persistence
