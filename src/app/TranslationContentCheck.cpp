/*
 * Collects the translation keys the game uses and checks them against the localization tables. Run
 * loads the tables first, which adds their own problems to the list, then passes the result of
 * UsedKeys to CheckUses. UsedKeys puts the keys named in code first and the cells of the key
 * columns after them.
 */
#include "app/TranslationContentCheck.h"

#include "app/BalanceContent.h"
#include "app/RawTable.h"
#include "balance/NumberSyntax.h"
#include "balance/TableSettings.h"
#include "localization/LocalizationContent.h"
#include "localization/TextKeys.h"

namespace Game::App {

using Localization::TranslationCheck;

const std::vector<TranslationContentCheck::KeyColumn>& TranslationContentCheck::KeyColumns() {
    // Each table name must equal the table type in the settings exactly, or the column is skipped
    // without a report. The list is built on the first call and lives on, so the returned
    // reference stays valid.
    static const std::vector<KeyColumn> columns{
        {"BuffsInfo", "Desc"},
        {"LocationsInfo", "name"},
    };
    return columns;
}

std::vector<TranslationCheck::KeyUse>
TranslationContentCheck::UsedKeys(const std::filesystem::path& contentRoot) {
    std::vector<TranslationCheck::KeyUse> uses;
    for (const std::string_view key : Localization::TextKeys::All()) {
        uses.push_back({std::string(key), "", 0, "", ""});
    }
    Balance::ContentProblems ignored; // the balance tables report the settings file
    const std::vector<Balance::TableSetting> settings =
        Balance::ReadTableSettings(contentRoot / BalanceContent::SettingsFile, "", ignored);
    for (const KeyColumn& column : KeyColumns()) {
        // The loop goes on after a match, so when several files hold the same table type, the keys
        // of each are collected.
        for (const Balance::TableSetting& setting : settings) {
            if (setting.table != column.table) {
                continue;
            }
            const RawTable raw(contentRoot / setting.file, setting.file);
            // Row 0 is left out as the title row. Reported rows count from one, so index 1 is
            // given as row 2.
            for (std::size_t row = 1; row < raw.rows.size(); ++row) {
                const std::string key(Balance::NumberSyntax::TrimWhite(raw.Cell(row, column.column)));
                // A blank cell, or one with only white space, names no key and is not a use.
                if (!key.empty()) {
                    uses.push_back({key, setting.file, static_cast<int>(row) + 1, column.column, ""});
                }
            }
        }
    }
    return uses;
}

void TranslationContentCheck::Run(const std::filesystem::path& contentRoot,
                                  Balance::ContentProblems& problems) {
    const std::vector<Localization::LocalizationContent::LoadedTable> loaded =
        Localization::LocalizationContent::Load(contentRoot, problems);
    // These pointers borrow the tables owned by loaded, which must stay alive until CheckUses
    // returns. Both lists grow together, so files[i] names the source of tables[i].
    std::vector<const Localization::LocalizationTable*> tables;
    std::vector<std::string> files;
    for (const auto& entry : loaded) {
        tables.push_back(entry.table.get());
        files.push_back(entry.file);
    }
    TranslationCheck::CheckUses(UsedKeys(contentRoot), tables, files, problems);
}

} // namespace Game::App
