/*
 * Keeps named copies of the slot files in sub-folders of the data folder and puts them back on
 * request. Ids pass through FolderOf, which admits only prefixed plain names, before Make, Restore
 * or Remove touch the disk; FolderName turns typed text into such an id. File operations use error
 * codes instead of exceptions, and failures come back as a reason, as false or as a log line.
 */
#include "balancer/SnapshotFolders.h"

#include "engine/platform/Files.h"

#include <algorithm>
#include <system_error>

namespace Game::Balancer {

namespace fs = std::filesystem;

namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Searching backwards from position 0 can match only at the very start, so this is a prefix test
// that does not scan the rest of the name.
bool StartsWithPrefix(const std::string& name) {
    return name.rfind(SnapshotFolders::Prefix, 0) == 0;
}

/// A single plain folder name: no separator, no parent or current folder, no hidden name, no control byte.
bool IsPlainName(const std::string& name) {
    // Two dots are refused anywhere in the name, so "a..b" fails too.
    if (name.empty() || name.front() == '.' || name.find("..") != std::string::npos) {
        return false;
    }
    // The cast matters where char is signed: bytes of non-ASCII letters would be negative there
    // and count as control bytes.
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

SnapshotFolders::SnapshotFolders(fs::path folder, LogLine logLine)
    : dataFolder(std::move(folder)), log(std::move(logLine)) {}

void SnapshotFolders::Log(const std::string& line) const {
    if (log) {
        log(line);
    }
}

// Applies the same name rules as FolderOf, so a listed name is also accepted as an id. A data
// folder that cannot be opened gives an empty list.
std::vector<std::string> SnapshotFolders::List() const {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's own error, so an entry whose kind cannot be read is skipped
        // without ending the listing.
        std::error_code kind;
        const std::string name = it->path().filename().string();
        if (it->is_directory(kind) && !it->is_symlink(kind) && StartsWithPrefix(name) && IsPlainName(name)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<fs::path> SnapshotFolders::FolderOf(const std::string& id) const {
    if (!StartsWithPrefix(id) || !IsPlainName(id)) {
        return std::nullopt;
    }
    return Engine::Files::JoinInside(dataFolder, id);
}

// is_directory follows symbolic links, so the second test is what keeps a link to some other
// folder from counting as a snapshot.
bool SnapshotFolders::Exists(const std::string& id) const {
    const auto folder = FolderOf(id);
    std::error_code error;
    return folder && fs::is_directory(*folder, error) && !fs::is_symlink(*folder, error);
}

// Surrounding blanks are dropped first: " test " becomes "snap_test", and "snap_test" stays as it
// is.
std::optional<std::string> SnapshotFolders::FolderName(const std::string& input, std::string& error) {
    const std::string name = Trimmed(input);
    const std::string folder = StartsWithPrefix(name) ? name : std::string(Prefix) + name;
    // Catches both blank input, which becomes the bare prefix, and the prefix typed with nothing
    // after it.
    if (folder == Prefix) {
        error = "the snapshot needs a name";
        return std::nullopt;
    }
    if (!IsPlainName(folder)) {
        error = "the snapshot name '" + name + "' must be a plain name (no '/', '\\' or '..')";
        return std::nullopt;
    }
    return folder;
}

// Stops at the first copy that fails; the folder and the files copied before it remain.
std::optional<std::string> SnapshotFolders::Make(const std::string& id) const {
    const auto folder = FolderOf(id);
    if (!folder) {
        return "the snapshot name '" + id + "' is not a plain name in the data folder";
    }
    std::error_code error;
    fs::create_directories(*folder, error);
    if (error) {
        return "cannot make the folder '" + folder->string() + "': " + error.message();
    }
    for (const fs::path& slot : Engine::Files::ListFiles(dataFolder, ".slot")) {
        const fs::path target = *folder / slot.filename();
        fs::copy_file(slot, target, fs::copy_options::overwrite_existing, error);
        if (error) {
            return "cannot copy '" + slot.string() + "': " + error.message();
        }
        Log("Copy " + slot.string() + " -> " + target.string());
    }
    return std::nullopt;
}

// The existence check comes first because the current save is deleted before anything is copied
// in.
bool SnapshotFolders::Restore(const std::string& id) const {
    if (!Exists(id)) {
        return false;
    }
    // Exists has already resolved this id, so the optional holds a value here.
    const fs::path folder = *FolderOf(id);
    for (const fs::path& file : Engine::Files::ListFiles(dataFolder)) {
        const std::string name = file.filename().string();
        // Buffer and backup files go as well, although a snapshot holds only slot files, so none
        // from the replaced save stay beside the restored slots.
        if (EndsWith(name, ".slot") || EndsWith(name, ".buffer") || EndsWith(name, ".backup")) {
            std::error_code error;
            fs::remove(file, error);
            if (error) {
                Log("Cannot delete " + file.string() + ": " + error.message());
            }
        }
    }
    for (const fs::path& slot : Engine::Files::ListFiles(folder, ".slot")) {
        const fs::path target = dataFolder / slot.filename();
        std::error_code error;
        fs::copy_file(slot, target, fs::copy_options::overwrite_existing, error);
        if (error) {
            Log("Cannot restore " + slot.string() + ": " + error.message());
            continue;
        }
        Log("Restore " + slot.string() + " -> " + target.string());
    }
    return true;
}

// Also false when deleting fails, in which case part of the snapshot may already be gone.
bool SnapshotFolders::Remove(const std::string& id) const {
    if (!Exists(id)) {
        return false;
    }
    std::error_code error;
    fs::remove_all(*FolderOf(id), error);
    if (error) {
        Log("Cannot remove " + id + ": " + error.message());
        return false;
    }
    return true;
}

} // namespace Game::Balancer
