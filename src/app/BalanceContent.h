#pragma once

#include "balance/BalanceContainer.h"
#include "balance/ContentProblem.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game::App {

/// The balance tables the game ships: every table asset, set up from content/settings/tables.json and
/// filled from its file in content/balance/ through the same parser a download uses.
class BalanceContent {
public:
    static constexpr const char* SettingsFile = "settings/tables.json";

    /// The names of every table type this game knows, in the container's order.
    static const std::vector<std::string>& TableNames();

    /// A new, empty table asset of that type; nullptr for an unknown name.
    static std::shared_ptr<Balance::DataAsset> CreateTable(const std::string& table);

    /// Builds the container from the content folder `contentRoot`. Every problem (missing or malformed
    /// file, row or cell the tables cannot use, table type that is unknown or not set up) is added to
    /// `problems` with file, row and column; the tables keep the rows that are good.
    static std::shared_ptr<Balance::BalanceContainer> Load(const std::filesystem::path& contentRoot,
                                                           Balance::ContentProblems& problems);

    /// Load() from the game's content folder, each problem written to the log as a warning; then every
    /// table's activation hook runs. After PreloadShipped it takes what the worker read instead.
    static std::shared_ptr<Balance::BalanceContainer> LoadShipped();

    /// Starts Load() from the game's content folder on a worker thread, so that the tables are read while
    /// the run starts. The next LoadShipped waits for it and uses its tables, and writes what the reading
    /// logged at that point, where reading them itself would have. Replaces a preload not taken yet.
    static void PreloadShipped();
    /// Waits for a preload not taken yet and drops it (a run that never loaded the shipped tables).
    static void DropPreload();
};

} // namespace Game::App
