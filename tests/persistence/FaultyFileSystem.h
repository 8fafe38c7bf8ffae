#pragma once

#include "persistence/PosixSlotFileSystem.h"

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace PersistenceTest {

/// The real file operations, with one operating-system error injected into chosen ones.
class FaultyFileSystem final : public Game::Persistence::ISlotFileSystem {
public:
    int writeError = 0;           ///< errno thrown by WriteDurably; 0 for none.
    int writeErrorsLeft = -1;     ///< How many writes fail; -1 for all.
    int writesBeforeError = 0;    ///< How many writes succeed before the failing ones begin.
    int replaceError = 0;         ///< errno thrown by ReplaceKeepingBackup and Move.
    bool throwPlainError = false; ///< WriteDurably throws a std::runtime_error (no file error at all).
    std::string partialBytes;     ///< What a failing write leaves in the file (a full disk truncates it).
    int writes = 0;

    void CreateFolder(const std::filesystem::path& folder) override { real.CreateFolder(folder); }
    std::vector<FileEntry> List(const std::filesystem::path& folder) override { return real.List(folder); }
    std::string ReadAll(const std::filesystem::path& file) override { return real.ReadAll(file); }
    bool Exists(const std::filesystem::path& file) override { return real.Exists(file); }
    void WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
        ++writes;
        if (throwPlainError) {
            throw std::runtime_error("injected failure");
        }
        if (writesBeforeError > 0) {
            --writesBeforeError;
            real.WriteDurably(file, bytes);
            return;
        }
        if (writeError != 0 && writeErrorsLeft != 0) {
            if (writeErrorsLeft > 0) {
                --writeErrorsLeft;
            }
            real.WriteDurably(file, partialBytes);
            Throw(writeError, "write", file);
        }
        real.WriteDurably(file, bytes);
    }
    void ReplaceKeepingBackup(const std::filesystem::path& buffer, const std::filesystem::path& target,
                              const std::filesystem::path& backup) override {
        if (replaceError != 0) {
            Throw(replaceError, "replace", target);
        }
        real.ReplaceKeepingBackup(buffer, target, backup);
    }
    void KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup) override {
        real.KeepBackup(target, backup);
    }
    void Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (replaceError != 0) {
            Throw(replaceError, "rename", from);
        }
        real.Move(from, to);
    }
    void SyncFolder(const std::filesystem::path& folder) override { real.SyncFolder(folder); }
    void Remove(const std::filesystem::path& file) override { real.Remove(file); }

private:
    [[noreturn]] static void Throw(int error, const char* operation, const std::filesystem::path& path) {
        throw std::system_error(error, std::generic_category(),
                                std::string(operation) + " '" + path.string() + "'");
    }

    Game::Persistence::PosixSlotFileSystem real;
};

} // namespace PersistenceTest
