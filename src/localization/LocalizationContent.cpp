/*
 * Loads the translation tables named in the settings file and gathers what is wrong with them as
 * problems. Load does the reading and checking; LoadShipped runs it on the engine's content root,
 * logs each problem as a warning, enables the tables and returns them in the order of the
 * settings.
 */
#include "localization/LocalizationContent.h"

#include "balance/TableSettings.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/PlatformLog.h"
#include "localization/LocalizationTable.h"
#include "localization/TranslationCheck.h"

#include <set>

namespace Game::Localization {

std::string LocalizationContent::TableNameOf(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

std::vector<LocalizationContent::LoadedTable>
LocalizationContent::Load(const std::filesystem::path& contentRoot, Balance::ContentProblems& problems) {
    std::vector<LoadedTable> loaded;
    Balance::ContentProblems settingsProblems;
    const std::vector<Balance::TableSetting> settings =
        Balance::ReadTableSettings(contentRoot / SettingsFile, SettingsFile, settingsProblems);
    std::set<std::string> names;
    for (const Balance::TableSetting& setting : settings) {
        if (setting.table != TableType) {
            continue;
        }
        const std::string name = TableNameOf(setting.file);
        // The insert fails for a name already taken. Names are file stems without folder or
        // extension, so "a/Menu.csv" and "b/Menu.csv" clash and only the first is loaded.
        if (!names.insert(name).second) {
            problems.push_back({SettingsFile, 0, setting.file,
                                "a second translation table named '" + name + "'; the first one is used"});
            continue;
        }
        auto table = std::make_shared<LocalizationTable>(name);
        table->newLineTokens = {NewLineToken};
        // Without a returned text the sheet check is skipped, but the table is still added below,
        // so it also keeps the "no translation table" problem from being reported.
        if (const std::optional<std::string> text = setting.LoadInto(*table, contentRoot, problems)) {
            TranslationCheck::CheckSheet(*text, setting.file, table->keysCompare, problems);
        }
        loaded.push_back({std::move(table), setting.file});
    }
    if (loaded.empty()) {
        problems.push_back(
            {SettingsFile, 0, "",
             "no translation table is set up (an entry with \"table\": \"LocalizationTable\"); "
             "every text shows its key"});
    }
    return loaded;
}

Localizator::TableList LocalizationContent::LoadShipped() {
    Balance::ContentProblems problems;
    std::vector<LoadedTable> loaded = Load(Engine::ContentPath::Root(), problems);
    for (const Balance::ContentProblem& problem : problems) {
        Engine::PlatformLog::ClassMessage(Engine::LogType::Warning, "Localizator",
                                          Balance::ToString(problem));
    }
    Localizator::TableList tables;
    for (LoadedTable& entry : loaded) {
        // OnEnable has to come before the move, which leaves entry.table empty.
        entry.table->OnEnable();
        tables.push_back(std::move(entry.table));
    }
    return tables;
}

} // namespace Game::Localization
