/*
 * Copies the files of a data folder into memory, writes them out into another folder, and turns
 * the list into bytes and back. Take picks files by name and size, and Write stores what it
 * gathered as a count followed by a name and contents per file. Read takes them in that same
 * order, and Restore puts them on disk. The name check runs in Take, Read and Restore alike, so a
 * name from a recording is tested again before it becomes a path.
 */
#include "replay/SavedFiles.h"

#include "engine/platform/Files.h"
#include "engine/platform/PlatformLog.h"
#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"

#include <fmt/format.h>
#include <stdexcept>
#include <system_error>

namespace Game::Replay {
namespace {

constexpr std::size_t MaxFiles = 4096;
constexpr std::size_t MaxNameLength = 255;

// The size test comes first because the subtraction would wrap around for a text shorter than the
// suffix.
bool EndsWith(const std::string& text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

} // namespace

// The log test matches only at the start of the name, since rfind from position 0 cannot look
// further: "tilewarden.log.1" is left out, "old-tilewarden.log" belongs.
bool SavedFiles::Belongs(const std::string& name) {
    if (EndsWith(name, ".twr") || name.find(".tmp.") != std::string::npos) {
        return false;
    }
    // The game's log and its rotated copies ("tilewarden.log", "tilewarden.log.1").
    return name.rfind("tilewarden.log", 0) != 0;
}

bool SavedFiles::IsSafeName(const std::string& name) {
    return !name.empty() && name.size() <= MaxNameLength && name != "." && name != ".." &&
           name.find('/') == std::string::npos && name.find('\0') == std::string::npos;
}

std::vector<SavedFile> SavedFiles::Take(const std::filesystem::path& folder) {
    std::vector<SavedFile> files;
    for (const std::filesystem::path& file : Engine::Files::ListFiles(folder)) {
        const std::string name = file.filename().string();
        if (!Belongs(name) || !IsSafeName(name)) {
            continue;
        }
        // A failed size query does not skip the file: the read below still runs and reports its
        // own error.
        std::error_code sizeError;
        const auto size = std::filesystem::file_size(file, sizeError);
        if (!sizeError && size > MaxFileBytes) {
            Engine::PlatformLog::Warning(fmt::format(
                "replay: '{0}' is left out of the recording ({1} bytes is more than a save holds)",
                file.string(), size));
            continue;
        }
        std::string error;
        auto bytes = Engine::Files::ReadAllText(file, error);
        if (!bytes) {
            Engine::PlatformLog::Warning("replay: left out of the recording: " + error);
            continue;
        }
        files.push_back({name, std::move(*bytes)});
    }
    return files;
}

std::optional<std::string> SavedFiles::Restore(const std::vector<SavedFile>& files,
                                               const std::filesystem::path& folder) {
    for (const SavedFile& file : files) {
        // Joining an absolute name to a path would replace the folder, so the check must come
        // before the join. Files written before a failure stay in place.
        if (!IsSafeName(file.name)) {
            return fmt::format("the recorded file name '{0}' is not a plain file name", file.name);
        }
        if (auto error = Engine::Files::WriteAtomic(folder / file.name, file.bytes)) {
            return error;
        }
    }
    return std::nullopt;
}

void SavedFiles::Write(const std::vector<SavedFile>& files, ByteWriter& out) {
    out.Varint(files.size());
    for (const SavedFile& file : files) {
        out.String(file.name);
        out.String(file.bytes);
    }
}

std::vector<SavedFile> SavedFiles::Read(ByteReader& in) {
    const auto count = in.Count(MaxFiles);
    std::vector<SavedFile> files;
    for (std::uint64_t i = 0; i < count; ++i) {
        SavedFile file;
        file.name = in.String(MaxNameLength);
        if (!IsSafeName(file.name)) {
            throw std::invalid_argument(
                fmt::format("the saved file name '{0}' is not a plain file name", file.name));
        }
        file.bytes = in.String(MaxFileBytes);
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace Game::Replay
