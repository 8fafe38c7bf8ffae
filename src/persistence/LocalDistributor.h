#pragma once

#include "persistence/CommitMarker.h"
#include "persistence/Distributor.h"
#include "persistence/ISlotFileSystem.h"
#include "persistence/SlotCopies.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace Game::Persistence {

class Slot;

/// Keeps one file per record in a folder: `<FullName><extension>` with a `.backup` and a `.buffer`, and a
/// commit marker (CommitMarker) that makes every save pass one generation across records. A pass writes and
/// flushes the buffers of all its dirty records, then commits them by writing the marker, then keeps each old
/// target as the backup and renames the buffers into place. A start loads the records of one generation: it
/// finishes a committed pass whose renames were cut short, ignores buffers no marker names, and rolls the
/// whole save back one pass when the last one cannot be read whole. Every file carries its content digest;
/// a damaged file is never loaded and never kept as a backup. docs/saves.md has the protocol and why a
/// process killed at any step leaves a loadable generation.
class LocalDistributor final : public Distributor {
public:
    static constexpr const char* ClassName = "LocalDistributor";
    static constexpr const char* fileExtensionBackup = ".backup";
    static constexpr const char* fileExtensionBuffer = ".buffer";

    using FileIntent = SlotFileIntent;

    /// `slotsPath` blank means the application's persistent data folder; `fileSystem` null means the real
    /// one.
    LocalDistributor(float savePeriod, std::string_view slotFileExtension,
                     const std::filesystem::path& slotsPath = {},
                     std::shared_ptr<ISlotFileSystem> fileSystem = nullptr);

    bool IsPrimary() const override { return true; }
    Seconds SavePeriod() const override { return savePeriod; }
    std::string_view ClassNameOf() const override { return ClassName; }

    Engine::Task LoadAsync() override;
    Engine::Task SaveAsync() override;
    Engine::Task DeleteAsync() override;

    /// The cached path of a record file; throws std::invalid_argument for an intent outside the three.
    const std::filesystem::path& GetPath(const std::string& name, FileIntent intent);

    const std::filesystem::path& TargetPath() const { return targetPath; }
    const std::string& FileExtensionTarget() const { return fileExtensionTarget; }
    /// The generation of the last committed pass (0 before the first in a folder without a marker).
    std::int64_t Generation() const { return committed.generation; }

    /// The work of LoadAsync and SaveAsync, done before they return.
    void LoadSlots();
    int SaveSlots();

private:
    /// What this distributor knows of one record's files: the digest of the version each holds, when it
    /// holds a version that was loaded or written (a damaged or foreign file holds none).
    struct RecordFiles {
        std::optional<std::string> target;
        std::optional<std::string> backup;
    };
    /// One record of a save pass.
    struct PassEntry {
        Slot* slot = nullptr;
        std::string fullName;
        std::string bytes;
        std::string digest;
        bool direct = false; ///< its buffer could not be written (a device failure): written in place
    };
    /// A folder repair a start decided on and has not done yet.
    struct Repair {
        enum class Kind {
            RollForward, ///< the committed buffer becomes the target
            Restore,     ///< the target gets `bytes`, the version loaded from the backup
            Remove,      ///< the target holds a version of a generation that was not loaded
        };
        std::string fullName;
        Kind kind = Kind::RollForward;
        std::string bytes;
    };

    void ReadCopy(const std::string& fullName, const ISlotFileSystem::FileEntry& file, SlotCopy& copy);
    std::optional<CommitMarker> ReadMarker(const std::vector<ISlotFileSystem::FileEntry>& entries);
    void ApplyPlan(const std::map<std::string, SlotCopies>& copies, const std::optional<CommitMarker>& marker,
                   const std::map<std::string, std::optional<FileIntent>>& chosen);

    /// Writes the pass's buffers and the commit marker; false (the pass abandoned, buffers removed) on
    /// failure.
    bool CommitPass(std::vector<PassEntry>& pass);
    /// Moves the committed pass into place and counts the records saved.
    int ApplyPass(std::vector<PassEntry>& pass, const CommitMarker::Versions& before);
    void WriteDirectly(const PassEntry& entry, bool keepBackup);
    /// Makes the backup of every record the last pass did not change hold the record's version.
    void RefreshBackups();
    /// Does the repairs a start left; false when one still fails.
    bool RunRepairs();
    void WriteMarker(const CommitMarker& marker);
    /// After a roll-back: a marker naming the versions now in the targets, so the next start loads them
    /// without a word.
    void MarkLoadedGeneration();

    /// Reports a failed step: OnErrorOccurred for a full or read-only store, the log for every kind (at
    /// error level the first time of a run of failures).
    void ReportFailure(const std::system_error& failure, const std::vector<PassEntry>& pass);
    void ReportRecovered();
    void RemoveQuietly(const std::filesystem::path& file);
    std::filesystem::path MarkerPath(const char* fileName) const { return targetPath / fileName; }

    Seconds savePeriod;
    std::string fileExtensionTarget;
    std::filesystem::path targetPath;
    std::shared_ptr<ISlotFileSystem> fileSystem;
    std::map<std::string, std::array<std::filesystem::path, 3>, std::less<>> cachedPaths;
    /// The generation the folder holds, as this run loaded or wrote it.
    CommitMarker committed;
    std::map<std::string, RecordFiles, std::less<>> files;
    std::vector<Repair> repairs;
    /// The kind (error code) of the current run of failed passes; empty while saving works.
    std::string failing;
    int failedPasses = 0;
};

} // namespace Game::Persistence
