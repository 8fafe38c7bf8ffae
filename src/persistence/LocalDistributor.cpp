/*
 * Saves dirty records to a folder as numbered generations and loads one consistent generation
 * back. Loading reads the copies of each record, lets GenerationRecovery choose among them, fills
 * the state and queues repairs for files that differ from the choice. Saving first finishes queued
 * repairs, then writes buffers, commits them with the marker and moves them into place. The member
 * committed mirrors the marker and files tracks which version each file is known to hold;
 * comparing the two decides whether an old target may become a backup. Failures before the commit
 * abandon the pass, while later ones are mostly left to repairs.
 */
#include "persistence/LocalDistributor.h"

#include "engine/platform/Application.h"
#include "persistence/GenerationRecovery.h"
#include "persistence/IoFailure.h"
#include "persistence/NameUtility.h"
#include "persistence/PosixSlotFileSystem.h"
#include "persistence/SlotDigest.h"
#include "persistence/State.h"

#include <algorithm>
#include <fmt/format.h>
#include <stdexcept>
#include <vector>

namespace Game::Persistence {
namespace {

// SaveSlots joins type and slot name with this character, and loading splits file names at it, so
// both must use the same one or saved files no longer find their records.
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

// The pointer refers into the map passed in, so it is valid just as long as that entry exists.
const std::string* Lookup(const CommitMarker::Versions& versions, const std::string& name) {
    const auto found = versions.find(name);
    return found == versions.end() ? nullptr : &found->second;
}

// An unknown digest never matches, not even a missing version: two unknowns must not count as the
// same content.
bool Holds(const std::optional<std::string>& digest, const std::string* version) {
    return digest.has_value() && version != nullptr && *digest == *version;
}

} // namespace

LocalDistributor::LocalDistributor(float savePeriod, std::string_view slotFileExtension,
                                   const std::filesystem::path& slotsPath,
                                   std::shared_ptr<ISlotFileSystem> fileSystem)
    : savePeriod(savePeriod), fileExtensionTarget(slotFileExtension),
      targetPath(NameUtility::IsBlank(slotsPath.string()) ? Engine::Application::persistentDataPath()
                                                          : slotsPath),
      fileSystem(fileSystem != nullptr ? std::move(fileSystem) : std::make_shared<PosixSlotFileSystem>()) {
    // The stored extension carries its dot because loading compares it with path::extension(),
    // which includes the dot; "sav" becomes ".sav".
    if (fileExtensionTarget.empty() || fileExtensionTarget.front() != '.') {
        fileExtensionTarget.insert(fileExtensionTarget.begin(), '.');
    }
    try {
        // The parameter of the same name hides the member and has been moved from, hence the
        // explicit this. A failure here is logged and construction goes on.
        this->fileSystem->CreateFolder(targetPath);
    } catch (const std::exception& error) {
        LogError(fmt::format("Folder '{0}' cannot be created: {1}", targetPath.string(), error.what()));
    }
}

const std::filesystem::path& LocalDistributor::GetPath(const std::string& name, FileIntent intent) {
    const int index = static_cast<int>(intent);
    // Checked before the value is used as an index into the array of three paths.
    if (index < 0 || index > 2) {
        throw std::invalid_argument(fmt::format("{0} {1}", "FileIntent", index));
    }
    // References into a std::map stay valid when other names are added, so callers can hold the
    // paths of several files at once.
    auto& paths = cachedPaths[name];
    std::filesystem::path& path = paths[static_cast<std::size_t>(index)];
    // An empty path means it was not asked for yet, so it is built and logged once per file.
    if (path.empty()) {
        const std::string extension = intent == FileIntent::Target   ? fileExtensionTarget
                                      : intent == FileIntent::Backup ? std::string(fileExtensionBackup)
                                                                     : std::string(fileExtensionBuffer);
        path = targetPath / (name + extension);
        LogMessage(fmt::format("Path for {0}/{1} is '{2}'", name, IntentName(intent), path.string()));
    }
    return path;
}

// ---- loading --------------------------------------------------------------------------------------

void LocalDistributor::LoadSlots() {
    LogMessage("loading slots");
    try {
        const std::vector<ISlotFileSystem::FileEntry> entries = fileSystem->List(targetPath);
        // The marker comes first because it decides below which buffers are worth reading.
        std::optional<CommitMarker> marker = ReadMarker(entries);
        std::map<std::string, SlotCopies> copies;
        for (const ISlotFileSystem::FileEntry& file : entries) {
            const std::string extension = ExtensionOf(file.fileName);
            const std::string name = StemOf(file.fileName);
            // Files with none of the three extensions are passed over.
            if (extension == fileExtensionTarget) {
                ReadCopy(name, file, copies[name].Of(FileIntent::Target));
            } else if (extension == fileExtensionBackup) {
                ReadCopy(name, file, copies[name].Of(FileIntent::Backup));
            } else if (extension == fileExtensionBuffer) {
                copies[name].Of(FileIntent::Buffer).present = true; // read below, only when committed
                copies[name].Of(FileIntent::Buffer).lastWriteTime = file.lastWriteTime;
            }
        }
        // A buffer is read only when the marker commits a version its target does not hold.
        for (auto& [name, record] : copies) {
            SlotCopy& buffer = record.Of(FileIntent::Buffer);
            const std::string* version = marker ? Lookup(marker->records, name) : nullptr;
            const SlotCopy& target = record.Of(FileIntent::Target);
            // For example, the marker names version v2 and the target still holds v1: the rename
            // was cut short, so the buffer is read. If the target already holds v2, or the marker
            // does not name the record, the buffer stays unread and unusable.
            if (!buffer.present || version == nullptr || (target.usable && target.digest == *version)) {
                continue;
            }
            const ISlotFileSystem::FileEntry entry{name + fileExtensionBuffer, buffer.lastWriteTime};
            ReadCopy(name, entry, buffer);
        }
        // The decision is made over all records together, since the versions loaded must belong to
        // one generation.
        const GenerationRecovery::Plan plan = GenerationRecovery::Decide(marker ? &*marker : nullptr, copies);
        for (const std::string& warning : plan.warnings) {
            LogWarning(warning);
        }
        // After a roll-back the marker no longer describes what is loaded: the next pass starts from it.
        const bool latest = plan.cut == GenerationRecovery::Cut::Latest;
        ApplyPlan(copies, latest ? marker : std::nullopt, plan.chosen);
        // The number is kept even after a roll-back, when ApplyPlan got no marker, so the next
        // marker written is numbered higher than the one on disk.
        if (marker) {
            committed.generation = marker->generation;
        }
        // RunRepairs is called for the latest generation and for a roll-back alike, but a new
        // marker follows just the roll-back, and only once every repair has succeeded. Otherwise
        // the old marker stays and the next start decides again from it.
        if (plan.cut == GenerationRecovery::Cut::Files) {
            repairs.clear(); // without a marker the files stay as they are until their records are saved
        } else if (RunRepairs() && !latest) {
            MarkLoadedGeneration();
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("Loading slots from '{0}' failed: {1}", targetPath.string(), error.what()));
    }
}

std::optional<CommitMarker>
LocalDistributor::ReadMarker(const std::vector<ISlotFileSystem::FileEntry>& entries) {
    // Looking in the listing tells a folder without a marker, which is passed over silently, from
    // one whose marker cannot be read, which is logged. Both return nullopt.
    const bool present = std::any_of(entries.begin(), entries.end(), [](const ISlotFileSystem::FileEntry& e) {
        return e.fileName == CommitMarker::FileName;
    });
    if (!present) {
        return std::nullopt;
    }
    const std::filesystem::path path = MarkerPath(CommitMarker::FileName);
    std::string error;
    try {
        std::optional<CommitMarker> marker = CommitMarker::Parse(fileSystem->ReadAll(path), error);
        if (marker) {
            return marker;
        }
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    LogError(fmt::format("'{0}' cannot be read ({1}); the records are loaded from their files", path.string(),
                         error));
    return std::nullopt;
}

void LocalDistributor::ReadCopy(const std::string& fullName, const ISlotFileSystem::FileEntry& file,
                                SlotCopy& copy) {
    const std::filesystem::path path = targetPath / file.fileName;
    // Set before reading, so a file that exists but fails to load still counts as present.
    copy.present = true;
    copy.lastWriteTime = file.lastWriteTime;
    LogMessage("loading " + path.string());
    try {
        copy.bytes = fileSystem->ReadAll(path);
        copy.document = GetState()->Serializer().Decode(copy.bytes);
        std::string slotTypeName;
        std::string slotName;
        NameUtility::SeparateFullName(fullName, nameSeparator, slotTypeName, slotName);
        // The digest is checked before TryRead, so damaged content never reaches the state.
        if (SlotDigest::Verify(copy.document) == SlotDigest::Check::Mismatch) {
            copy.problem = "its content does not match its digest: the file is damaged";
        } else if (std::string error; !GetState()->TryRead(slotTypeName, slotName, copy.document, error)) {
            copy.problem = error;
        } else {
            // The copy becomes usable as the last step; an exception anywhere before leaves it
            // unusable with the reason in problem.
            copy.digest = SlotDigest::Of(copy.document);
            copy.usable = true;
        }
    } catch (const std::exception& error) {
        copy.problem = error.what();
    }
    if (!copy.usable) {
        copy.document = nullptr;
        LogError(fmt::format("'{0}' cannot be loaded: {1}", path.string(), copy.problem));
    }
}

void LocalDistributor::ApplyPlan(const std::map<std::string, SlotCopies>& copies,
                                 const std::optional<CommitMarker>& marker,
                                 const std::map<std::string, std::optional<FileIntent>>& chosen) {
    // Everything known from an earlier load is dropped, including repairs not yet done, as they
    // belong to files that have just been read anew.
    committed = {};
    files.clear();
    repairs.clear();
    for (const auto& [name, intent] : chosen) {
        const SlotCopies& record = copies.at(name);
        RecordFiles& known = files[name];
        // The digests of usable copies are noted whichever copy was chosen, because later passes
        // and repairs need to know what the files hold. An unusable file leaves its digest unset.
        if (const SlotCopy& target = record.Of(FileIntent::Target); target.usable) {
            known.target = target.digest;
        }
        if (const SlotCopy& backup = record.Of(FileIntent::Backup); backup.usable) {
            known.backup = backup.digest;
        }
        // No intent means the chosen generation has nothing to load for this record. A readable
        // target is queued for removal; an unreadable one is left alone.
        if (!intent) {
            if (known.target) {
                // A version of a generation that is not loaded: it must not pass for the record's later.
                repairs.push_back({name, Repair::Kind::Remove, {}});
            }
            continue;
        }
        const SlotCopy& copy = record.Of(*intent);
        std::string slotTypeName;
        std::string slotName;
        NameUtility::SeparateFullName(name, nameSeparator, slotTypeName, slotName);
        // A record that cannot be filled is skipped without a committed version or a repair, and
        // the others still load.
        try {
            GetState()->Fill(slotTypeName, slotName, copy.document);
        } catch (const std::exception& error) {
            LogError(fmt::format("{0} cannot be filled: {1}", name, error.what()));
            continue;
        }
        // The change time ends up as the newest write time among the copies loaded, unless it was
        // already later.
        if (copy.lastWriteTime > GetState()->ChangeTime) {
            GetState()->ChangeTime = copy.lastWriteTime;
        }
        committed.records[name] = copy.digest;
        // A chosen target needs no repair. A chosen buffer has yet to be renamed, and a chosen
        // backup means the target must be rewritten, so its bytes are kept for that.
        if (*intent == FileIntent::Buffer) {
            repairs.push_back({name, Repair::Kind::RollForward, {}});
        } else if (*intent == FileIntent::Backup) {
            repairs.push_back({name, Repair::Kind::Restore, copy.bytes});
        }
    }
    // RunRepairs needs the previous versions from the marker to recognise an old target that
    // should become the backup. Without a marker both generations are set equal, so each record
    // counts as unchanged.
    if (marker) {
        committed.generation = marker->generation;
        committed.previous = marker->previous;
    } else {
        committed.previous = committed.records;
    }
}

// ---- saving ---------------------------------------------------------------------------------------

int LocalDistributor::SaveSlots() {
    // Repairs go first because a queued one may still need the record's buffer, and a new pass
    // would overwrite that file. If one fails, nothing is saved and the records stay dirty for the
    // next call.
    if (!repairs.empty() && !RunRepairs()) {
        return 0;
    }
    std::vector<PassEntry> pass;
    for (const auto& [name, slot] : *GetState()) {
        if (!slot->IsDirty(DirtyBitIndex)) {
            continue;
        }
        PassEntry entry;
        entry.slot = slot.get();
        entry.fullName = NameUtility::GetFullName(slot->GetTypeName(), name, nameSeparator);
        if (!GetState()->Serialize(*slot, entry.bytes, entry.digest)) {
            continue; // logged by the serializer; the good target stays, the record stays dirty
        }
        pass.push_back(std::move(entry));
    }
    if (pass.empty()) {
        return 0;
    }
    // A copy, because CommitPass replaces committed.records and ApplyPass must still compare the
    // targets with the versions before this pass.
    const CommitMarker::Versions before = committed.records;
    if (!CommitPass(pass)) {
        return 0;
    }
    const int count = ApplyPass(pass, before);
    if (count > 0) {
        ReportRecovered();
        LogMessage(fmt::format("{0} slots are saved", count));
    }
    return count;
}

bool LocalDistributor::CommitPass(std::vector<PassEntry>& pass) {
    try {
        for (PassEntry& entry : pass) {
            try {
                fileSystem->WriteDurably(GetPath(entry.fullName, FileIntent::Buffer), entry.bytes);
            } catch (const std::system_error& failure) {
                // Just a device failure is handled per record. Any other error, such as a full
                // disk, goes to the outer handler and abandons the whole pass.
                if (ClassifyIoFailure(failure.code()) != IoFailure::DeviceFailure) {
                    throw;
                }
                // The device fails on new files: this record goes straight to its target once committed.
                LogWarning(fmt::format("{0}: its buffer cannot be written ({1}); it is written in place",
                                       entry.fullName, failure.what()));
                entry.direct = true;
                RemoveQuietly(GetPath(entry.fullName, FileIntent::Buffer));
            }
        }
        // The buffers' folder entries must be durable before a marker names them, or a crash could
        // leave a marker pointing at files that are not there.
        fileSystem->SyncFolder(targetPath);
        CommitMarker next;
        // With generation 7 holding A=a1 and B=b1, a pass that changes A writes generation 8 with
        // records A=a2, B=b1 and previous A=a1, B=b1. Unchanged records are carried over, so a
        // marker describes the whole save.
        next.generation = committed.generation + 1;
        next.records = committed.records;
        next.previous = committed.records;
        for (const PassEntry& entry : pass) {
            next.records[entry.fullName] = entry.digest;
        }
        WriteMarker(next); // the commit: from here on a start finishes this pass
        // Memory follows the disk: until the marker is in place, committed still describes the old
        // generation and a failed pass leaves it unchanged.
        committed = std::move(next);
    } catch (const std::system_error& failure) {
        // Nothing is committed yet, so the buffers can go. Those of direct records were already
        // removed above.
        for (const PassEntry& entry : pass) {
            if (!entry.direct) {
                RemoveQuietly(GetPath(entry.fullName, FileIntent::Buffer)); // gives the space back
            }
        }
        RemoveQuietly(MarkerPath(CommitMarker::NewFileName));
        ReportFailure(failure, pass);
        return false;
    }
    // This sync has its own handler because the one above deletes buffers, and after the commit
    // they may be the sole copy of the new versions.
    try {
        fileSystem->SyncFolder(targetPath);
    } catch (const std::system_error& failure) {
        ReportFailure(failure, pass); // the marker is in place: the pass goes on
    }
    return true;
}

void LocalDistributor::WriteMarker(const CommitMarker& marker) {
    // The marker is written whole under another name and then moved over the old one, so a crash
    // in between leaves the old marker readable. Syncing the folder is left to the callers.
    const std::filesystem::path fresh = MarkerPath(CommitMarker::NewFileName);
    fileSystem->WriteDurably(fresh, marker.ToText());
    fileSystem->Move(fresh, MarkerPath(CommitMarker::FileName));
}

int LocalDistributor::ApplyPass(std::vector<PassEntry>& pass, const CommitMarker::Versions& before) {
    int count = 0;
    for (PassEntry& entry : pass) {
        RecordFiles& known = files[entry.fullName];
        // Null for a record that had no committed version; then no backup is kept and the buffer
        // is simply moved.
        const std::string* previous = Lookup(before, entry.fullName);
        // Only a target that holds the record's last version becomes its backup: a damaged one never does.
        const bool keepBackup = Holds(known.target, previous);
        try {
            if (entry.direct) {
                WriteDirectly(entry, keepBackup);
            } else if (keepBackup) {
                fileSystem->ReplaceKeepingBackup(GetPath(entry.fullName, FileIntent::Buffer),
                                                 GetPath(entry.fullName, FileIntent::Target),
                                                 GetPath(entry.fullName, FileIntent::Backup));
            } else {
                fileSystem->Move(GetPath(entry.fullName, FileIntent::Buffer),
                                 GetPath(entry.fullName, FileIntent::Target));
            }
            // The backup's digest must be taken before the target's is overwritten on the next
            // line.
            if (keepBackup) {
                known.backup = known.target;
            }
            known.target = entry.digest;
            // The dirty bit is cleared after the file operation, so a direct write that fails
            // leaves the record to be saved again.
            entry.slot->UnsetDirty(DirtyBitIndex);
            ++count;
        } catch (const std::system_error& failure) {
            if (entry.direct) {
                LogError(fmt::format("{0} cannot be saved: its buffer cannot be written, and writing it in "
                                     "place failed too: {1}",
                                     entry.fullName, failure.what()));
                // This version exists nowhere: the next start rolls the pass back; the record stays dirty.
                if (previous != nullptr) {
                    // Puts the record's entry in memory back to its state before the pass, so the
                    // next marker does not name a version that was never stored.
                    committed.records[entry.fullName] = *previous;
                } else {
                    committed.records.erase(entry.fullName);
                }
                // The old target may already have been removed, so its content counts as unknown
                // and the next pass will not make it the backup.
                known.target.reset();
                continue;
            }
            // Committed: the buffer holds the record durably, and a start would move it into place.
            repairs.push_back({entry.fullName, Repair::Kind::RollForward, {}});
            entry.slot->UnsetDirty(DirtyBitIndex);
            ++count;
            ReportFailure(failure, {entry});
        }
    }
    RefreshBackups();
    // A failure here is reported but does not change the count, since the marker was committed
    // before.
    try {
        fileSystem->SyncFolder(targetPath);
    } catch (const std::system_error& failure) {
        ReportFailure(failure, pass);
    }
    return count;
}

void LocalDistributor::WriteDirectly(const PassEntry& entry, bool keepBackup) {
    const auto& target = GetPath(entry.fullName, FileIntent::Target);
    // The order matters: the backup is secured first, then the target is removed, then written. If
    // the write fails there is no target, but with keepBackup the old version remains in the
    // backup.
    if (fileSystem->Exists(target)) {
        if (keepBackup) {
            // The backup keeps the old content while the target is rewritten as a new file.
            fileSystem->KeepBackup(target, GetPath(entry.fullName, FileIntent::Backup));
        }
        fileSystem->Remove(target);
    }
    fileSystem->WriteDurably(target, entry.bytes);
}

void LocalDistributor::RefreshBackups() {
    for (auto& [name, known] : files) {
        // With v1 in both generations and v0 in the backup, the backup is brought to v1. If the
        // last pass changed the record from v1 to v2, it is skipped, because the backup must keep
        // v1 for a roll-back.
        const std::string* latest = Lookup(committed.records, name);
        const std::string* previous = Lookup(committed.previous, name);
        // A record the last pass did not change has the same version in both generations: its backup
        // gets that version too, so a damaged target can always be replaced by it.
        if (!Holds(known.target, latest) || !Holds(known.target, previous) || known.backup == known.target) {
            continue;
        }
        try {
            fileSystem->KeepBackup(GetPath(name, FileIntent::Target), GetPath(name, FileIntent::Backup));
            known.backup = known.target;
        } catch (const std::system_error& failure) {
            // After a failed attempt the backup's content is unknown. Clearing the digest makes
            // the next pass try again.
            known.backup.reset();
            LogWarning(
                fmt::format("{0}: the backup cannot be brought up to date: {1}", name, failure.what()));
            // Gives up at the first failure; the remaining records still differ from their backups
            // and are picked up by the next pass.
            return;
        }
    }
}

bool LocalDistributor::RunRepairs() {
    // Works from the front and erases an entry once it is done and synced, so after a failure that
    // repair and those behind it stay queued for the next SaveSlots.
    while (!repairs.empty()) {
        const Repair& repair = repairs.front();
        RecordFiles& known = files[repair.fullName];
        const auto& target = GetPath(repair.fullName, FileIntent::Target);
        const auto& buffer = GetPath(repair.fullName, FileIntent::Buffer);
        std::string done;
        try {
            switch (repair.kind) {
            case Repair::Kind::RollForward:
                // A target still holding the previous version becomes the backup, as in an
                // undisturbed pass. Any other target is overwritten and the backup is left as it
                // was.
                if (Holds(known.target, Lookup(committed.previous, repair.fullName))) {
                    fileSystem->ReplaceKeepingBackup(buffer, target,
                                                     GetPath(repair.fullName, FileIntent::Backup));
                    known.backup = known.target;
                } else {
                    fileSystem->Move(buffer, target);
                }
                done = "the committed buffer is moved into place";
                break;
            case Repair::Kind::Restore:
                // The target is not the version loaded: it gets that version; the backup stays as it is.
                fileSystem->WriteDurably(buffer, repair.bytes);
                fileSystem->Move(buffer, target);
                done = "the target is restored to the version loaded";
                break;
            case Repair::Kind::Remove:
                fileSystem->Remove(target);
                done = "the target of a generation not loaded is removed";
                break;
            }
            fileSystem->SyncFolder(targetPath);
        } catch (const std::system_error& failure) {
            ReportFailure(failure, {});
            return false;
        }
        // After a removal no version is committed for the record, so the target becomes unknown;
        // after the other two kinds it holds the committed version.
        const std::string* version = Lookup(committed.records, repair.fullName);
        known.target = version != nullptr ? std::optional<std::string>(*version) : std::nullopt;
        LogMessage(fmt::format("{0}: {1}", repair.fullName, done));
        repairs.erase(repairs.begin());
    }
    return true;
}

void LocalDistributor::MarkLoadedGeneration() {
    CommitMarker loaded;
    // After rolling back from generation 7 this writes generation 8 with the same versions as
    // current and previous, so the next start finds nothing to roll back.
    loaded.generation = committed.generation + 1;
    loaded.records = committed.records;
    loaded.previous = committed.records;
    try {
        WriteMarker(loaded);
        fileSystem->SyncFolder(targetPath);
        committed = std::move(loaded);
    } catch (const std::system_error& failure) {
        RemoveQuietly(MarkerPath(CommitMarker::NewFileName));
        ReportFailure(failure, {}); // the old marker leads the next start to the same generation
    }
}

void LocalDistributor::ReportFailure(const std::system_error& failure, const std::vector<PassEntry>& pass) {
    std::string names;
    for (const PassEntry& entry : pass) {
        // An empty pass, as sent by repairs and MarkLoadedGeneration, leaves no names and the
        // message speaks of the save folder instead.
        names += (names.empty() ? "" : ", ") + entry.fullName;
    }
    const std::string message = fmt::format(
        "{0} cannot be saved: {1}", names.empty() ? std::string("the save folder") : names, failure.what());
    ++failedPasses;
    // Category and value together identify the failure, for example "system:28". Another code in
    // the middle of a run counts as new and is logged again.
    const std::string kind = fmt::format("{0}:{1}", failure.code().category().name(), failure.code().value());
    if (kind != failing) {
        LogError(message); // repeats of the same failure are counted, not logged every period
        failing = kind;
    }
    // The callback is told on every report, even when the log line was held back as a repeat.
    switch (ClassifyIoFailure(failure.code())) {
    case IoFailure::DiskFull:
        if (OnErrorOccurred) {
            OnErrorOccurred(Error::OutOfMemory);
        }
        break;
    case IoFailure::ReadOnly:
        if (OnErrorOccurred) {
            OnErrorOccurred(Error::ReadOnly);
        }
        break;
    case IoFailure::DeviceFailure:
    case IoFailure::Other:
        break;
    }
}

void LocalDistributor::ReportRecovered() {
    // An empty kind means no failure was reported since the last recovery, so the usual successful
    // save logs nothing here.
    if (failing.empty()) {
        return;
    }
    LogMessage(fmt::format("saving works again after {0} failed attempts", failedPasses));
    // Clearing the kind lets the same error be logged again if it returns later.
    failing.clear();
    failedPasses = 0;
}

void LocalDistributor::RemoveQuietly(const std::filesystem::path& file) {
    // Called while another failure is being handled, so an exception from the clean-up must not
    // take that failure's place. What cannot be removed stays in the folder.
    try {
        fileSystem->Remove(file);
    } catch (const std::exception&) {
    }
}

Engine::Task LocalDistributor::LoadAsync() {
    // The body has no suspension point: the load runs to its end on the thread that runs the
    // coroutine.
    LoadSlots();
    co_return;
}

Engine::Task LocalDistributor::SaveAsync() {
    SaveSlots();
    co_return;
}

Engine::Task LocalDistributor::DeleteAsync() {
    try {
        for (const auto& file : fileSystem->List(targetPath)) {
            // Matches by suffix, so it also covers a file named just like the extension, for which
            // path::extension() would be empty.
            if (file.fileName.size() >= fileExtensionTarget.size() &&
                file.fileName.ends_with(fileExtensionTarget)) {
                fileSystem->Remove(targetPath / file.fileName);
            }
        }
        // Without their targets the generations are gone: the next pass starts from nothing.
        fileSystem->Remove(MarkerPath(CommitMarker::FileName));
        // With no versions known, the next pass moves its buffers into place without keeping
        // backups. The generation number stays, so numbering continues from it.
        committed.records.clear();
        committed.previous.clear();
        for (auto& [name, known] : files) {
            known.target.reset();
        }
    } catch (const std::exception& error) {
        LogError(fmt::format("Deleting slots in '{0}' failed: {1}", targetPath.string(), error.what()));
    }
    co_return;
}

} // namespace Game::Persistence
