#include "persistence/LocalDistributor.h"

#include "engine/platform/Application.h"
#include "persistence/IoFailure.h"
#include "persistence/NameUtility.h"
#include "persistence/PosixSlotFileSystem.h"
#include "persistence/State.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Game::Persistence {
namespace {

constexpr char nameSeparator = '_';

std::string_view IntentName(LocalDistributor::FileIntent intent) {
    switch (intent) {
    case LocalDistributor::FileIntent::Target:
        return "Target";
    case LocalDistributor::FileIntent::Backup:
        return "Backup";
    case LocalDistributor::FileIntent::Buffer:
        return "Buffer";
    }
    return {};
}

std::string ExtensionOf(const std::string& fileName) {
    return std::filesystem::path(fileName).extension().string();
}

std::string StemOf(const std::string& fileName) {
    return std::filesystem::path(fileName).stem().string();
}

} // namespace

LocalDistributor::LocalDistributor(float savePeriod, std::string_view slotFileExtension,
                                   const std::filesystem::path& slotsPath,
                                   std::shared_ptr<ISlotFileSystem> fileSystem)
    : savePeriod(savePeriod), fileExtensionTarget(slotFileExtension),
      targetPath(NameUtility::IsBlank(slotsPath.string()) ? Engine::Application::persistentDataPath()
                                                          : slotsPath),
      fileSystem(fileSystem != nullptr ? std::move(fileSystem) : std::make_shared<PosixSlotFileSystem>()) {
    if (fileExtensionTarget.empty() || fileExtensionTarget.front() != '.') {
        fileExtensionTarget.insert(fileExtensionTarget.begin(), '.');
    }
    try {
        this->fileSystem->CreateFolder(targetPath);
    } catch (const std::exception& error) {
        LogError(fmt::format("Folder '{0}' cannot be created: {1}", targetPath.string(), error.what()));
    }
}

const std::filesystem::path& LocalDistributor::GetPath(const std::string& name, FileIntent intent) {
    const int index = static_cast<int>(intent);
    if (index < 0 || index > 2) {
        throw std::invalid_argument(fmt::format("{0} {1}", "FileIntent", index));
    }
    auto& paths = cachedPaths[name];
    std::filesystem::path& path = paths[static_cast<std::size_t>(index)];
    if (path.empty()) {
        const std::string extension = intent == FileIntent::Target   ? fileExtensionTarget
                                      : intent == FileIntent::Backup ? std::string(fileExtensionBackup)
                                                                     : std::string(fileExtensionBuffer);
        path = targetPath / (name + extension);
        LogMessage(fmt::format("Path for {0}/{1} is '{2}'", name, IntentName(intent), path.string()));
    }
    return path;
}

void LocalDistributor::LoadSlots() {
    LogMessage("loading slots");
    std::set<std::string> loaded;
    try {
        // Groups by extension, the target group first, the others in the order they appear.
        std::vector<std::pair<std::string, std::vector<ISlotFileSystem::FileEntry>>> groups;
        groups.emplace_back(fileExtensionTarget, std::vector<ISlotFileSystem::FileEntry>{});
        for (auto& file : fileSystem->List(targetPath)) {
            const std::string extension = ExtensionOf(file.fileName);
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const auto& entry) { return entry.first == extension; });
            if (group == groups.end()) {
                groups.emplace_back(extension, std::vector<ISlotFileSystem::FileEntry>{});
                group = std::prev(groups.end());
            }
            group->second.push_back(std::move(file));
        }
        for (const auto& [extension, files] : groups) {
            if (extension != fileExtensionTarget && extension != fileExtensionBackup) {
                continue; // buffers and foreign files are never read
            }
            for (const auto& file : files) {
                LoadFile(file, loaded);
            }
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("Loading slots from '{0}' failed: {1}", targetPath.string(), error.what()));
    }
}

void LocalDistributor::LoadFile(const ISlotFileSystem::FileEntry& file, std::set<std::string>& loaded) {
    const std::string name = StemOf(file.fileName);
    if (loaded.contains(name)) {
        return;
    }
    const std::filesystem::path path = targetPath / file.fileName;
    LogMessage("loading " + path.string());
    try {
        const std::string bytes = fileSystem->ReadAll(path);
        std::string slotTypeName;
        std::string slotName;
        NameUtility::SeparateFullName(name, nameSeparator, slotTypeName, slotName);
        GetState()->Deserialize(slotTypeName, slotName, bytes, true);
        if (file.lastWriteTime > GetState()->ChangeTime) {
            GetState()->ChangeTime = file.lastWriteTime;
        }
        loaded.insert(name);
    } catch (const std::exception& error) {
        LogError(fmt::format("'{0}' cannot be loaded: {1}", path.string(), error.what()));
    }
}

int LocalDistributor::SaveSlots() {
    int count = 0;
    for (const auto& [name, slot] : *GetState()) {
        if (slot->IsDirty(DirtyBitIndex) && SaveSlot(*slot, name)) {
            ++count;
        }
    }
    if (count > 0) {
        LogMessage(fmt::format("{0} slots are saved", count));
    }
    return count;
}

bool LocalDistributor::SaveSlot(Slot& slot, const std::string& name) {
    const std::string fullName = NameUtility::GetFullName(slot.GetTypeName(), name, nameSeparator);
    std::string bytes;
    if (!GetState()->Serialize(slot, bytes)) {
        return false; // logged by the serializer; the good target stays, the record stays dirty
    }
    try {
        WriteThroughBuffer(fullName, bytes);
        slot.UnsetDirty(DirtyBitIndex);
        return true;
    } catch (const std::system_error& failure) {
        switch (ClassifyIoFailure(failure.code())) {
        case IoFailure::DiskFull:
            try {
                fileSystem->Remove(GetPath(fullName, FileIntent::Buffer)); // give the space back
            } catch (const std::exception&) {
            }
            if (OnErrorOccurred) {
                OnErrorOccurred(Error::OutOfMemory);
            }
            return false;
        case IoFailure::DeviceFailure:
            try {
                WriteDirectly(fullName, bytes);
                slot.UnsetDirty(DirtyBitIndex);
                return true;
            } catch (const std::exception& second) {
                LogError(fmt::format("{0} cannot be saved: {1}; writing it directly failed too: {2}",
                                     fullName, failure.what(), second.what()));
                return false;
            }
        case IoFailure::Other:
            break;
        }
        LogError(fmt::format("{0} cannot be saved: {1}", fullName, failure.what()));
        return false;
    }
}

void LocalDistributor::WriteThroughBuffer(const std::string& fullName, std::string_view bytes) {
    const auto& buffer = GetPath(fullName, FileIntent::Buffer);
    const auto& target = GetPath(fullName, FileIntent::Target);
    fileSystem->WriteDurably(buffer, bytes);
    if (fileSystem->Exists(target)) {
        fileSystem->ReplaceKeepingBackup(buffer, target, GetPath(fullName, FileIntent::Backup));
    } else {
        fileSystem->Move(buffer, target);
    }
    fileSystem->SyncFolder(targetPath);
}

void LocalDistributor::WriteDirectly(const std::string& fullName, std::string_view bytes) {
    const auto& target = GetPath(fullName, FileIntent::Target);
    if (fileSystem->Exists(target)) {
        // The backup keeps the old content while the target is rewritten as a new file.
        fileSystem->KeepBackup(target, GetPath(fullName, FileIntent::Backup));
        fileSystem->Remove(target);
    }
    fileSystem->WriteDurably(target, bytes);
    fileSystem->SyncFolder(targetPath);
}

Engine::Task LocalDistributor::LoadAsync() {
    LoadSlots();
    co_return;
}

Engine::Task LocalDistributor::SaveAsync() {
    SaveSlots();
    co_return;
}

Engine::Task LocalDistributor::DeleteAsync() {
    DeleteTargets();
    co_return;
}

void LocalDistributor::DeleteTargets() {
    try {
        for (const auto& file : fileSystem->List(targetPath)) {
            if (file.fileName.size() >= fileExtensionTarget.size() &&
                file.fileName.ends_with(fileExtensionTarget)) {
                fileSystem->Remove(targetPath / file.fileName);
            }
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("Deleting slots in '{0}' failed: {1}", targetPath.string(), error.what()));
    }
}

} // namespace Game::Persistence
