/*
 * Keeps typed settings in one process-wide state and moves them between memory and a JSON file.
 * Keyed access goes through Loaded(), which reads the file on first use and registers a save at
 * quit; changes only mark the state dirty. Update() limits how often pending changes are written
 * and leaves the writing to Save(), which clears the mark once a write has worked. Unload() puts
 * the state back to unread.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlayerPrefsFile.h"

#include <fmt/format.h>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

constexpr std::string_view kClassName = "PlayerPrefs";
constexpr std::string_view kFileName = "prefs.json";
constexpr std::string_view kBrokenSuffix = ".broken";

struct PrefsState {
    bool loaded = false;
    std::filesystem::path file;
    PlayerPrefEntries entries;
    bool dirty = false;
    // Minus infinity lets the first Update() with changes write at once: a finite time minus it is
    // infinite, which is not below kSavePeriod.
    double lastWriteTime = -std::numeric_limits<double>::infinity();
    std::string lastWriteError; ///< Repeated failures of the same kind are logged once.
    bool quitHookAdded = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

/// Keeps a copy of a file that could not be read, so that the next write loses nothing.
std::string KeepBrokenCopy(const std::filesystem::path& file) {
    auto broken = file;
    broken += kBrokenSuffix;
    std::error_code ec;
    std::filesystem::copy_file(file, broken, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        return fmt::format("a copy could not be kept ({0})", ec.message());
    }
    return fmt::format("a copy is kept as \"{0}\"", broken.string());
}

void ReportUnreadable(const std::filesystem::path& file, std::string_view reason, bool skippedOnlySome) {
    const auto copy = KeepBrokenCopy(file);
    const auto text = skippedOnlySome
                          ? fmt::format("\"{0}\" has unreadable entries: {1}; the others are used, {2}",
                                        file.string(), reason, copy)
                          : fmt::format("\"{0}\" cannot be read: {1}; starting with no preferences, {2}",
                                        file.string(), reason, copy);
    PlatformLog::ClassMessage(LogType::Error, kClassName, text);
}

PlayerPrefEntries ReadEntries(const std::filesystem::path& file) {
    if (file.empty()) {
        return {};
    }
    std::error_code ec;
    // A missing file is normal on a first run and is not reported. When the check itself fails,
    // `ec` is set and the read below is still tried, so a failure there gets logged.
    if (!std::filesystem::exists(file, ec) && !ec) {
        return {};
    }
    std::string error;
    const auto text = Files::ReadAllText(file, error);
    if (!text) {
        ReportUnreadable(file, error, false);
        return {};
    }
    auto parsed = PlayerPrefsFile::Parse(*text);
    if (!parsed.problems.empty()) {
        std::string reasons;
        for (const auto& problem : parsed.problems) {
            reasons += reasons.empty() ? problem : "; " + problem;
        }
        ReportUnreadable(file, reasons, !parsed.entries.empty());
    }
    // A member of a local is not moved by a plain return; without std::move the map would be
    // copied.
    return std::move(parsed.entries);
}

PrefsState& Loaded() {
    PrefsState& state = State();
    if (state.loaded) {
        return state;
    }
    // Set before the read: reporting a bad file may run log listeners, and one that reads a
    // preference would otherwise start the load again.
    state.loaded = true;
    state.file = PlayerPrefs::FilePath();
    state.entries = ReadEntries(state.file);
    if (!state.quitHookAdded) {
        state.quitHookAdded = true;
        Application::AddQuitHook([] { PlayerPrefs::Save(); });
    }
    return state;
}

// `T` must be one of the kinds in PlayerPrefValue. get_if gives null for another kind, so a key
// holding int 1 read as a float returns the default and is not converted.
template <class T>
T Get(std::string_view key, T defaultValue) {
    const PrefsState& state = Loaded();
    const auto it = state.entries.find(key);
    if (it == state.entries.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&it->second);
    return value == nullptr ? defaultValue : *value;
}

// Marks the store dirty only when the entry is new or differs, so setting the same number every
// frame causes no writes. Variants of different kinds are unequal, so int 1 over float 1.0 counts
// as a change.
void Set(std::string_view key, PlayerPrefValue value) {
    PrefsState& state = Loaded();
    const auto it = state.entries.find(key);
    if (it == state.entries.end()) {
        state.entries.emplace(std::string(key), std::move(value));
    } else if (it->second != value) {
        it->second = std::move(value);
    } else {
        return;
    }
    state.dirty = true;
}

} // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}

void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& state = Loaded();
    const auto it = state.entries.find(key);
    if (it == state.entries.end()) {
        return;
    }
    state.entries.erase(it);
    state.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    PrefsState& state = Loaded();
    state.entries.clear();
    state.dirty = true;
}

void PlayerPrefs::Save() {
    // State() and not Loaded(): a save at quit must not read the file when nothing has used the
    // store.
    PrefsState& state = State();
    // Without any data folder (no home) the entries live for this run only; Application has said why.
    if (!state.loaded || !state.dirty || state.file.empty()) {
        return;
    }
    if (const auto error = Files::WriteAtomic(state.file, PlayerPrefsFile::Serialize(state.entries))) {
        if (*error != state.lastWriteError) {
            state.lastWriteError = *error;
            PlatformLog::ClassMessage(LogType::Error, kClassName, *error);
        }
        // `dirty` stays set, so a later Update() or Save() tries again.
        return;
    }
    state.dirty = false;
    state.lastWriteError.clear();
}

void PlayerPrefs::Update(double unscaledTime) {
    PrefsState& state = State();
    if (!state.dirty) {
        return;
    }
    // A clock that went back (a new run of the frame loop) counts as "long enough ago".
    if (unscaledTime - state.lastWriteTime < kSavePeriod && unscaledTime >= state.lastWriteTime) {
        return;
    }
    // Set before the outcome is known, so a failing write is retried once per period, not every
    // frame. After a write at 10.0, a change at 10.4 waits until 11.0; a clock back at 2.0 writes
    // at once.
    state.lastWriteTime = unscaledTime;
    Save();
}

void PlayerPrefs::Unload() {
    PrefsState& state = State();
    const bool quitHookAdded = state.quitHookAdded;
    state = PrefsState{};
    // The hook stays registered with Application, so forgetting the flag would add a second one on
    // the next load.
    state.quitHookAdded = quitHookAdded;
}

std::filesystem::path PlayerPrefs::FilePath() {
    const auto folder = Application::persistentDataPath();
    // An empty folder joined with the name would give a relative "prefs.json" in the working
    // directory.
    return folder.empty() ? std::filesystem::path{} : folder / kFileName;
}

} // namespace Engine
