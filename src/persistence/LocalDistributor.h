#pragma once

#include "persistence/Distributor.h"
#include "persistence/ISlotFileSystem.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace Game::Persistence {

/// Keeps one file per record in a folder: `<FullName><extension>` with a `.backup` of the previous version
/// and a `.buffer` being written. A save writes and flushes the buffer, keeps the old target as the backup
/// and renames the buffer over the target, so every record can be read from its target or its backup
/// whenever the process stops. Loading falls back to the backup when the target cannot be read.
class LocalDistributor final : public Distributor {
public:
    static constexpr const char* ClassName = "LocalDistributor";
    static constexpr const char* fileExtensionBackup = ".backup";
    static constexpr const char* fileExtensionBuffer = ".buffer";

    enum class FileIntent : int { Target = 0, Backup = 1, Buffer = 2 };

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

    /// The work of LoadAsync and SaveAsync, done before they return.
    void LoadSlots();
    int SaveSlots();

private:
    void LoadFile(const ISlotFileSystem::FileEntry& file, std::set<std::string>& loaded);
    /// Writes one record through its buffer; returns false when it was not saved.
    bool SaveSlot(Slot& slot, const std::string& name);
    void WriteThroughBuffer(const std::string& fullName, std::string_view bytes);
    void WriteDirectly(const std::string& fullName, std::string_view bytes);
    void DeleteTargets();

    Seconds savePeriod;
    std::string fileExtensionTarget;
    std::filesystem::path targetPath;
    std::shared_ptr<ISlotFileSystem> fileSystem;
    std::map<std::string, std::array<std::filesystem::path, 3>, std::less<>> cachedPaths;
};

} // namespace Game::Persistence
