/*
 * Chooses the file to load for each record, working only on digests and usability flags. Decide
 * first asks Foreign whether the marker fits the folder, and falls back to FromFiles if it does
 * not or if there is no marker. Otherwise TryCut is tried with the marker's current versions, then
 * with its previous ones. If both fail, every record is chosen by itself and a warning says that
 * the records may disagree.
 */
#include "persistence/GenerationRecovery.h"

#include <fmt/format.h>

namespace Game::Persistence {
namespace {

using Chosen = std::map<std::string, std::optional<SlotFileIntent>>;

/// The file of `copies` holding the version `digest`: the target first, then a committed buffer, then the
/// backup.
std::optional<SlotFileIntent> Find(const SlotCopies& copies, const std::string& digest) {
    for (const SlotFileIntent intent :
         {SlotFileIntent::Target, SlotFileIntent::Buffer, SlotFileIntent::Backup}) {
        const SlotCopy& copy = copies.Of(intent);
        // A digest counts only on a usable copy, so a damaged file is passed over and the next
        // place is tried.
        if (copy.usable && copy.digest == digest) {
            return intent;
        }
    }
    return std::nullopt;
}

// Leaves the buffer out, because without a digest from the marker nothing shows that its save pass
// was committed.
std::optional<SlotFileIntent> NewestOwn(const SlotCopies& copies) {
    if (copies.Of(SlotFileIntent::Target).usable) {
        return SlotFileIntent::Target;
    }
    if (copies.Of(SlotFileIntent::Backup).usable) {
        return SlotFileIntent::Backup;
    }
    return std::nullopt;
}

std::string Join(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

// The pointer refers into the map and is valid only as long as the marker is.
const std::string* Lookup(const CommitMarker::Versions& versions, const std::string& name) {
    const auto found = versions.find(name);
    return found == versions.end() ? nullptr : &found->second;
}

} // namespace

GenerationRecovery::Plan GenerationRecovery::FromFiles(const std::map<std::string, SlotCopies>& copies) {
    Plan plan;
    plan.cut = Cut::Files;
    std::vector<std::string> fromBackup;
    for (const auto& [name, files] : copies) {
        const std::optional<SlotFileIntent> chosen = NewestOwn(files);
        // A record with no usable target or backup is still entered, with no file, which means its
        // defaults.
        plan.chosen[name] = chosen;
        if (chosen == SlotFileIntent::Backup) {
            fromBackup.push_back(name);
        }
    }
    // A single record has no other to disagree with, so its backup is used without this warning.
    if (!fromBackup.empty() && copies.size() > 1) {
        plan.warnings.push_back(
            fmt::format("{0} loaded from the backup; without a commit marker the records may not agree",
                        Join(fromBackup)));
    }
    return plan;
}

// All or nothing: one version that cannot be found fails the whole cut. On failure the output is
// left partly filled, so the caller must refill or clear it. For example, with Economy found in
// its target but Progress nowhere, Economy is already entered when false is returned.
bool GenerationRecovery::TryCut(const CommitMarker::Versions& versions,
                                const std::map<std::string, SlotCopies>& copies, Chosen& chosen) {
    chosen.clear();
    for (const auto& [name, files] : copies) {
        chosen[name] = std::nullopt; // a record the generation does not name did not exist then
    }
    for (const auto& [name, digest] : versions) {
        const auto files = copies.find(name);
        const std::optional<SlotFileIntent> found =
            files == copies.end() ? std::nullopt : Find(files->second, digest);
        if (!found) {
            return false;
        }
        chosen[name] = found;
    }
    return true;
}

// Compares usable targets with both generations, because a pass interrupted between renames leaves
// some targets at the previous version. If the marker names a0 now and 9c before, a target holding
// either fits, while one holding 77 makes the marker foreign.
std::string GenerationRecovery::Foreign(const CommitMarker& marker,
                                        const std::map<std::string, SlotCopies>& copies) {
    for (const auto& [name, files] : copies) {
        const SlotCopy& target = files.Of(SlotFileIntent::Target);
        if (!target.usable) {
            continue; // damage, not a change: the generations decide
        }
        const std::string* latest = Lookup(marker.records, name);
        const std::string* previous = Lookup(marker.previous, name);
        if (latest == nullptr && previous == nullptr) {
            return name + " is not in it";
        }
        if ((latest == nullptr || *latest != target.digest) &&
            (previous == nullptr || *previous != target.digest)) {
            return name + " holds a version it does not name";
        }
    }
    for (const auto& [name, digest] : marker.records) {
        const auto files = copies.find(name);
        // A damaged file still counts as present here; only a record with no file at all shows
        // that the folder was changed.
        if (files == copies.end() || !files->second.AnyPresent()) {
            return name + " has no file";
        }
    }
    return {};
}

GenerationRecovery::Plan GenerationRecovery::Decide(const CommitMarker* marker,
                                                    const std::map<std::string, SlotCopies>& copies) {
    if (marker == nullptr) {
        return FromFiles(copies);
    }
    if (const std::string reason = Foreign(*marker, copies); !reason.empty()) {
        Plan plan = FromFiles(copies);
        plan.markerIgnored = true;
        // Put in front so that the log gives the reason before any warning about backups from
        // FromFiles.
        plan.warnings.insert(plan.warnings.begin(),
                             fmt::format("{0} does not describe the save folder ({1}): it was changed by "
                                         "something else; the records are loaded from their files",
                                         CommitMarker::FileName, reason));
        return plan;
    }
    Plan plan;
    if (TryCut(marker->records, copies, plan.chosen)) {
        plan.cut = Cut::Latest;
        return plan;
    }
    // Collected against the current generation, since both warnings below report what kept the
    // last save from being read.
    std::vector<std::string> missing;
    for (const auto& [name, digest] : marker->records) {
        const auto files = copies.find(name);
        if (files == copies.end() || !Find(files->second, digest)) {
            missing.push_back(name);
        }
    }
    // Reuses the map the failed attempt left partly filled; TryCut clears it first.
    if (TryCut(marker->previous, copies, plan.chosen)) {
        plan.cut = Cut::Previous;
        plan.warnings.push_back(fmt::format(
            "the last save (generation {0}) cannot be read whole ({1} damaged); every record is loaded as "
            "the save before it left it",
            marker->generation, Join(missing)));
        return plan;
    }
    plan.cut = Cut::Mixed;
    // Drops what the second failed attempt entered before the records are chosen one by one.
    plan.chosen.clear();
    for (const auto& [name, files] : copies) {
        std::optional<SlotFileIntent> chosen;
        if (const std::string* latest = Lookup(marker->records, name)) {
            chosen = Find(files, *latest);
        }
        // The previous version is tried only when the current one was not found. With a damaged
        // target and a backup holding the previous digest 9c, the backup is chosen.
        if (const std::string* previous = Lookup(marker->previous, name); !chosen && previous != nullptr) {
            chosen = Find(files, *previous);
        }
        // Foreign has already matched every usable target to one of the two versions, so this
        // fallback can only give a backup with an unnamed version, or the defaults.
        plan.chosen[name] = chosen ? chosen : NewestOwn(files);
    }
    plan.warnings.push_back(fmt::format(
        "no whole save generation can be read ({0} damaged); each record is loaded from its newest readable "
        "file and the records may not agree",
        Join(missing)));
    return plan;
}

} // namespace Game::Persistence
