#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Device settings that survive restarts: a small typed key-value store kept in "prefs.json" in the data
/// folder (Application::persistentDataPath()), separate from the game's save files. Main thread only.
///
/// - Each key holds one int, float or string; setting a key with another kind replaces the entry. Reading
///   a key as a kind it does not hold returns the default, as does reading a missing key.
/// - The file is read on first use. Changes are kept in memory and written (atomically) by Save(), by
///   Update() at most once per second, and when the application quits. So a killed process loses at most
///   the changes of the last second.
/// - A file that cannot be read or parsed is reported once through the log and read as empty; it is copied
///   to "prefs.json.broken" and left in place until the next change is written.
/// - Tests point the store at a temporary folder with Application::SetDataPathOverride and call Unload()
///   so that the next access reads that folder.
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Writes the pending changes now; does nothing when there are none.
    static void Save();

    /// Called once per frame with the unscaled time in seconds: writes pending changes when the last write
    /// is at least a second old.
    static void Update(double unscaledTime);

    /// Forgets the in-memory entries without writing them; the next access reads the file of the current
    /// data folder, as a restarted game would.
    static void Unload();

    /// The file the store reads and writes ("<data folder>/prefs.json"); empty when there is no data folder.
    static std::filesystem::path FilePath();

    /// Seconds between two writes made by Update().
    static constexpr double kSavePeriod = 1.0;
};

} // namespace Engine
