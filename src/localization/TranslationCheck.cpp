/*
 * Checks tab-separated translation sheets and the uses of their keys, appending what it finds to
 * the caller's problem list instead of stopping at the first mistake. For a sheet, the header is
 * read first, because it decides which cells hold which language and which column serves as the
 * reference for placeholders; the rows are then checked against that. The check of uses is
 * separate: it searches loaded tables for the key of each use and needs no earlier sheet check.
 */
#include "localization/TranslationCheck.h"

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"
#include "balance/TextTable.h"
#include "localization/LetterCase.h"
#include "localization/Localizator.h"
#include "localization/PluralRules.h"
#include "localization/TextFormat.h"

#include <fmt/format.h>
#include <map>
#include <optional>
#include <set>

namespace Game::Localization {

namespace {

using Balance::ContentProblems;

bool IsBlank(std::string_view text) {
    return Balance::NumberSyntax::TrimWhite(text).empty();
}

/// One language column of a sheet.
struct Column {
    std::size_t cell = 0; ///< Position in the line (the key is cell 0).
    Language language = Language::Unknown;
    std::string title;
};

// The set is sorted, so the same placeholders are listed in the same order whatever their order in
// the text. An empty set gives "none", which keeps the message in CheckCell readable.
std::string Join(const std::set<std::string>& items) {
    if (items.empty()) {
        return "none";
    }
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

std::string FormNames(std::size_t count) {
    switch (count) {
    case 1:
        return "one form";
    case 2:
        return "2 forms (one, other)";
    case 3:
        return "3 forms (one, few, many)";
    default:
        return fmt::format("{0} forms", count);
    }
}

// State for one pass over one sheet. Run() belongs to a fresh object, since the columns, the
// reference and the first rows are collected without being cleared. The file name and the problem
// list are held by reference and must outlive the checker.
class SheetChecker {
public:
    SheetChecker(const std::string& file, LocalizationTable::CompareKeys keys, ContentProblems& problems)
        : file(file), keys(keys), problems(problems) {}

    void Run(const Balance::TextTable& lines) {
        // Only a lone blank cell counts as an empty sheet. A first line of several blank cells
        // goes on to ReadHeader, which reports its empty title and the missing languages.
        if (lines.empty() || (lines.size() == 1 && lines[0].size() == 1 && IsBlank(lines[0][0]))) {
            Report(0, "",
                   "the sheet is empty: it needs a header row (Key, English, Russian) and a row per key");
            return;
        }
        ReadHeader(lines[0]);
        for (std::size_t row = 1; row < lines.size(); ++row) {
            CheckRow(lines[row], row);
        }
    }

private:
    // Takes the 0-based index of the line and stores the 1-based row: index 4 is reported as row
    // 5.
    void Report(std::size_t row, std::string column, std::string message) {
        problems.push_back({file, static_cast<int>(row) + 1, std::move(column), std::move(message)});
    }

    void ReadHeader(const Balance::TextRow& header) {
        // Kept for the whole run, because CheckRow names this title as the column of its key
        // problems.
        keyTitle = header.empty() ? std::string() : std::string(Balance::NumberSyntax::TrimWhite(header[0]));
        if (keyTitle.empty()) {
            Report(0, "1",
                   "the header's first cell is empty, so the header would be read as a blank line; "
                   "write a title such as Key");
        }
        std::set<Language> seen;
        std::size_t cell = 1;
        // `cell` outlives the loop on purpose: it marks where the language columns end. With Key,
        // English, a blank and Russian it stops at 2; the next loop reports column 4, and Russian
        // also counts as missing because it never entered `seen`.
        for (; cell < header.size() && !IsBlank(header[cell]); ++cell) {
            const std::string title(Balance::NumberSyntax::TrimWhite(header[cell]));
            const std::optional<Language> language = ParseLanguageHeader(title);
            if (!language) {
                Report(0, title,
                       "is no language: write a language name (English, Russian) or en, eng, ru, rus; the "
                       "column "
                       "is never read");
                continue;
            }
            // The first column of a language is kept, so `columns` never holds a language twice.
            if (!seen.insert(*language).second) {
                Report(0, title, LanguageName(*language) + " has a column already; this one is never read");
                continue;
            }
            columns.push_back({cell, *language, title});
        }
        // One report is enough for everything behind the gap, hence the break at the first cell
        // with text.
        for (std::size_t rest = cell; rest < header.size(); ++rest) {
            if (!IsBlank(header[rest])) {
                Report(
                    0, std::to_string(rest + 1),
                    "comes after an empty header cell: the language columns end there, so it is never read");
                break;
            }
        }
        for (const Language language : TranslationCheck::ShippedLanguages()) {
            if (!seen.contains(language)) {
                Report(0, "", "no column for " + LanguageName(language) + ", a language the game ships");
            }
        }
        // Picks the column the other languages' placeholders are compared with: the fallback
        // language, or else the first column read. With no readable column it stays unset and
        // CheckRow compares nothing.
        for (const Column& column : columns) {
            if (column.language == LocalizationTable::FallbackLanguage) {
                reference = column;
            }
        }
        if (!reference && !columns.empty()) {
            reference = columns.front();
        }
    }

    // Gives the form under which a key is remembered in `firstRows`. With IgnoreCase, "Start" and
    // "START" become one entry and count as a duplicate.
    std::string KeyOf(const std::string& key) const {
        return keys == LocalizationTable::CompareKeys::IgnoreCase ? LetterCase::ToUpper(key) : key;
    }

    void CheckRow(const Balance::TextRow& line, std::size_t row) {
        // Empty lines may separate groups of rows, so they pass without a report. A line of
        // nothing but tabs has several cells and is dropped just as quietly by the blank key test
        // below.
        const bool blankLine = line.size() == 1 && IsBlank(line[0]);
        if (blankLine) {
            return;
        }
        const std::string key = line.empty() ? std::string() : line[0];
        bool anyText = false;
        for (std::size_t i = 1; i < line.size(); ++i) {
            anyText = anyText || !IsBlank(line[i]);
        }
        if (IsBlank(key)) {
            if (anyText) {
                Report(row, keyTitle, "a row with texts but no key: it is never read");
            }
            return;
        }
        // One report replaces a report per language. Returning here also keeps the row out of
        // `firstRows`, so it can't make a later row with the same key look like a duplicate.
        if (!anyText) {
            Report(row, keyTitle, "key '" + key + "' has no text in any language: the row is never read");
            return;
        }
        // The row is still checked further, with its blanks kept: "Start" and "Start " are
        // different keys to the duplicate test.
        if (Balance::NumberSyntax::TrimWhite(key) != key) {
            Report(row, keyTitle, "key '" + key + "' has blanks around it, so the code never finds it");
        }
        // A failed emplace leaves the stored row alone, so a key on rows 3, 5 and 8 is reported on
        // 5 and on 8, both naming row 3. The stored index is 0-based, hence the + 1.
        if (const auto [first, inserted] = firstRows.emplace(KeyOf(key), row); !inserted) {
            Report(row, keyTitle,
                   fmt::format("key '{0}' is listed again (first on row {1}); this later row wins", key,
                               first->second + 1));
        }
        // Unset means there is nothing to compare with: no reference column, a blank reference
        // cell or one that doesn't parse. Otherwise each translation would be blamed for a fault
        // of the reference text. An empty set is different: the reference has no placeholders, so
        // a translation must have none either.
        std::optional<std::set<std::string>> expected;
        if (reference && reference->cell < line.size() && !IsBlank(line[reference->cell]) &&
            TextFormat::Parse(line[reference->cell]).error.empty()) {
            expected = Signatures(line[reference->cell]);
        }
        for (const Column& column : columns) {
            // A line may be shorter than the header; its missing cells count as blank and are
            // reported as such.
            const std::string cell = column.cell < line.size() ? line[column.cell] : std::string();
            if (IsBlank(cell)) {
                Report(row, column.title,
                       "key '" + key + "' has no " + LanguageName(column.language) + " text" +
                           (column.language == LocalizationTable::FallbackLanguage
                                ? std::string()
                                : std::string("; the ") + LanguageName(LocalizationTable::FallbackLanguage) +
                                      " one is shown"));
                continue;
            }
            CheckCell(cell, key, row, column, expected);
        }
    }

    // Reduces a text to the set of its placeholders, so order and repetition don't matter. A
    // plural is cut down to its index, such as "{0}", because its forms rightly differ between
    // languages; CheckCell tests their number separately. Callers pass only text that has parsed
    // without an error.
    static std::set<std::string> Signatures(const std::string& text) {
        std::set<std::string> signatures;
        for (const TextFormat::Placeholder& placeholder : TextFormat::Parse(text).placeholders) {
            signatures.insert(placeholder.kind == TextFormat::Placeholder::Kind::Plural
                                  ? fmt::format("{{{0}}}", placeholder.index)
                                  : placeholder.Signature());
        }
        return signatures;
    }

    void CheckCell(const std::string& cell, const std::string& key, std::size_t row, const Column& column,
                   const std::optional<std::set<std::string>>& expected) {
        const TextFormat::Scan scan = TextFormat::Parse(cell);
        // A malformed text is reported for its error alone, because its placeholders can't be
        // compared reliably.
        if (!scan.error.empty()) {
            Report(row, column.title, "key '" + key + "': " + scan.error);
            return;
        }
        const std::size_t forms = PluralRules::FormCount(column.language);
        for (const TextFormat::Placeholder& placeholder : scan.placeholders) {
            if (placeholder.kind == TextFormat::Placeholder::Kind::Plural &&
                placeholder.forms.size() != forms) {
                Report(row, column.title,
                       fmt::format("key '{0}': the plural {1} lists {2} form(s); {3} needs {4}", key,
                                   placeholder.Signature(), placeholder.forms.size(),
                                   LanguageName(column.language), FormNames(forms)));
            }
        }
        // `expected` is set only when `reference` is, so the dereference needs no test of its own.
        // The reference cell is skipped, as it would be compared with itself.
        if (expected && column.cell != reference->cell) {
            const std::set<std::string> own = Signatures(cell);
            if (own != *expected) {
                Report(row, column.title,
                       fmt::format("key '{0}': the placeholders differ: {1} has {2}, {3} has {4}", key,
                                   column.title, Join(own), reference->title, Join(*expected)));
            }
        }
    }

    const std::string& file;
    LocalizationTable::CompareKeys keys;
    ContentProblems& problems;
    std::string keyTitle;
    std::vector<Column> columns;
    std::optional<Column> reference;
    // Key as returned by KeyOf, mapped to the 0-based line on which it first appeared with a text.
    std::map<std::string, std::size_t> firstRows;
};

} // namespace

// ReadHeader demands a column for each language listed here, so adding one makes every sheet
// without that column report a problem.
const std::vector<Language>& TranslationCheck::ShippedLanguages() {
    static const std::vector<Language> languages{Language::English, Language::Russian};
    return languages;
}

void TranslationCheck::CheckSheet(std::string_view text, const std::string& file,
                                  LocalizationTable::CompareKeys keys, ContentProblems& problems) {
    // Drops a single closing line break, so that the end of the last row isn't taken for the start
    // of another line. Further line breaks stay in the text.
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    SheetChecker(file, keys, problems).Run(Balance::SplitTextTable(text, '\t'));
}

// `files` runs parallel to `tables`: the sheet of tables[i] is files[i], and a missing entry gives
// an empty file name. The table pointers are dereferenced without a test and must not be null.
void TranslationCheck::CheckUses(const std::vector<KeyUse>& uses,
                                 const std::vector<const LocalizationTable*>& tables,
                                 const std::vector<std::string>& files, ContentProblems& problems) {
    // Holds (table, key) pairs already reported. A missing table is entered with an empty key, so
    // it is reported once, for the first use that asks for it, however many keys want it.
    std::set<std::pair<std::string, std::string>> reported;
    for (const KeyUse& use : uses) {
        const std::string wanted = use.table.empty() ? std::string(Localizator::GeneralTableName) : use.table;
        const LocalizationTable* table = nullptr;
        std::string tableFile;
        // The general table is found whatever the case of its name, while a table named by the use
        // must match exactly. The loop has no break, so the last match is taken.
        for (std::size_t i = 0; i < tables.size(); ++i) {
            const bool match = use.table.empty()
                                   ? Balance::TextCase::EqualsIgnoreCase(tables[i]->TableName(), wanted)
                                   : tables[i]->TableName() == wanted;
            if (match) {
                table = tables[i];
                tableFile = i < files.size() ? files[i] : std::string();
            }
        }
        const bool fromCode = use.file.empty();
        if (table == nullptr) {
            if (reported.emplace(wanted, "").second) {
                problems.push_back({fromCode ? std::string() : use.file, fromCode ? 0 : use.row, use.column,
                                    "no translation table '" + wanted + "' for key '" + use.key + "'"});
            }
            continue;
        }
        bool found = false;
        // The search starts at row 1, so row 0 never matches. Two keys are equal when neither is
        // less than the other, which leaves the question of case to the table's own compare mode.
        for (std::size_t row = 1; row < table->table.size() && !found; ++row) {
            LocalizationTable::KeyLess less{table->keysCompare};
            const std::string& key = table->table[row].Key;
            found = !less(key, use.key) && !less(use.key, key);
        }
        if (found) {
            continue;
        }
        // Code has no cell to point at, so the problem names the sheet, once per key. Content
        // cells are each reported, since each is a place of its own to correct.
        if (fromCode) {
            if (reported.emplace(wanted, use.key).second) {
                problems.push_back({tableFile, 0, "",
                                    "key '" + use.key +
                                        "', used by the code, has no row: add it with a text in "
                                        "every language"});
            }
        } else {
            problems.push_back({use.file, use.row, use.column,
                                "key '" + use.key + "' has no row in the translation table '" + wanted +
                                    "' (" + tableFile + ")"});
        }
    }
}

} // namespace Game::Localization
