#pragma once

#include "persistence/PosixSlotFileSystem.h"

#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace PersistenceTest {

/// The real file operations, each change of the folder counted as one step; at step `killAt` (1-based) the
/// process ends at once, as a kill would end it there: no destructor, no flush, no later step. With
/// `tornWrite` a write that is killed leaves the first half of its bytes, as a kill inside write() can.
/// Replacing a target is two steps (backup, rename) and keeping a backup two more (unlink, link), so a kill
/// can land between any two system calls that change the folder.
class KillingFileSystem final : public Game::Persistence::ISlotFileSystem {
public:
    static constexpr int KilledExitCode = 42;

    int killAt = 0; ///< 0: never
    bool tornWrite = false;
    int steps = 0;
    std::vector<std::string> stepNames; ///< what each step was, for messages

    void CreateFolder(const std::filesystem::path& folder) override { real.CreateFolder(folder); }
    std::vector<FileEntry> List(const std::filesystem::path& folder) override { return real.List(folder); }
    std::string ReadAll(const std::filesystem::path& file) override { return real.ReadAll(file); }
    bool Exists(const std::filesystem::path& file) override { return real.Exists(file); }

    void WriteDurably(const std::filesystem::path& file, std::string_view bytes) override {
        Step("write " + file.filename().string(),
             [&] { real.WriteDurably(file, bytes.substr(0, bytes.size() / 2)); });
        real.WriteDurably(file, bytes);
    }
    void ReplaceKeepingBackup(const std::filesystem::path& buffer, const std::filesystem::path& target,
                              const std::filesystem::path& backup) override {
        KeepBackup(target, backup);
        Move(buffer, target);
    }
    void KeepBackup(const std::filesystem::path& target, const std::filesystem::path& backup) override {
        Step("unlink " + backup.filename().string());
        real.Remove(backup);
        Step("link " + target.filename().string() + " as " + backup.filename().string());
        real.KeepBackup(target, backup);
    }
    void Move(const std::filesystem::path& from, const std::filesystem::path& to) override {
        Step("rename " + from.filename().string() + " to " + to.filename().string());
        real.Move(from, to);
    }
    void SyncFolder(const std::filesystem::path& folder) override {
        Step("sync folder");
        real.SyncFolder(folder);
    }
    void Remove(const std::filesystem::path& file) override {
        Step("unlink " + file.filename().string());
        real.Remove(file);
    }

private:
    void Step(std::string name, const std::function<void()>& torn = {}) {
        ++steps;
        stepNames.push_back(std::move(name));
        if (steps != killAt) {
            return;
        }
        if (tornWrite && torn) {
            torn();
        }
        _exit(KilledExitCode);
    }

    Game::Persistence::PosixSlotFileSystem real;
};

} // namespace PersistenceTest
