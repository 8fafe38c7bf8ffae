#pragma once

#include "balance/ContentProblem.h"
#include "localization/Localizator.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Game::Localization {

class LocalizationTable;

/// The translation tables the game ships: every entry of content/settings/tables.json whose table type is
/// "LocalizationTable" names one sheet file in content/localization/ (the table is named after the file:
/// "localization/general.tsv" is the table "general") with its optional download address. The files are
/// read through the same parser a download uses.
class LocalizationContent {
public:
    static constexpr const char* TableType = "LocalizationTable";
    static constexpr const char* SettingsFile = "settings/tables.json";
    /// The marker that stands for a line break in the shipped sheets: a backslash and an n.
    static constexpr const char* NewLineToken = "\\n";

    struct LoadedTable {
        std::shared_ptr<LocalizationTable> table;
        std::string file; ///< Relative to the content folder.
    };

    /// The table's name for a sheet file: the file name without folder and extension.
    static std::string TableNameOf(const std::string& file);

    /// Builds the tables named in the settings file of `contentRoot`, in its order. Every problem of a
    /// sheet (file missing, header, empty cell, repeated key, placeholders that differ between languages)
    /// is added to `problems` with file, row and column; the tables keep what they could read. Problems of
    /// the settings file itself are left to the balance tables, which read the same file.
    static std::vector<LoadedTable> Load(const std::filesystem::path& contentRoot,
                                         Balance::ContentProblems& problems);

    /// Load() from the game's content folder, each problem written to the log as a warning.
    static Localizator::TableList LoadShipped();
};

} // namespace Game::Localization
