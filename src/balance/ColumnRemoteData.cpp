/*
 * Reads a text grid by column title and feeds it row by row to a subclass. OnData clears the
 * subclass's rows, maps the header row, reports missing titles and then calls ParseLine for each
 * later row; the headers must come first because the cell readers look up positions in them. The
 * typed readers fetch the cell text through TryGetColumnStringValue and then convert it.
 * currentRow is shared state that lets a problem report name its row without being passed it.
 */
#include "balance/ColumnRemoteData.h"

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"
#include "engine/platform/PlatformLog.h"

namespace Game::Balance {

void ColumnRemoteData::OnData(const std::string& data) {
    OnData(SplitTextTable(data, '\t'));
}

void ColumnRemoteData::OnData(const TextTable& table) {
    // Must stay ahead of BeginParse, which would already have discarded the earlier rows.
    if (table.size() < 2) {
        return;
    }
    BeginParse();
    ParseHeaders(table[0]);
    ReportMissingColumns();
    // The member itself is the loop counter, so ReportCellProblem knows the row while ParseLine
    // runs.
    for (currentRow = 1; currentRow < table.size(); ++currentRow) {
        ParseLine(table[currentRow]);
    }
    currentRow = 0;
}

void ColumnRemoteData::ParseHeaders(const TextRow& headerRow) {
    // Replaces the former map with an empty one, so titles of an earlier table cannot linger.
    headers.emplace();
    for (std::size_t i = 0; i < headerRow.size(); ++i) {
        const std::string_view trimmed = NumberSyntax::TrimWhite(headerRow[i]);
        // An untitled column gets no entry but still counts for positions: "Level", "", "HP" maps
        // level to 0 and hp to 2.
        if (trimmed.empty()) {
            continue;
        }
        const std::string title = TextCase::ToLowerInvariant(trimmed);
        // The first column keeps the title. "HP" and " hp " count as duplicates, since both become
        // "hp".
        if (headers->contains(title)) {
            Engine::PlatformLog::Error("Duplicated column " + CellExcerpt(title) + " in " + Name());
            ReportProblem(0, std::to_string(i + 1), "duplicated column " + QuoteCell(title) + " is ignored");
            continue;
        }
        headers->emplace(title, i);
    }
}

void ColumnRemoteData::ReportMissingColumns() const {
    // Leaves early so the title list is not built when nobody collects problems.
    if (!IsCollectingProblems()) {
        return;
    }
    for (const std::string& title : ExpectedColumns()) {
        if (!headers->contains(TextCase::ToLowerInvariant(NumberSyntax::TrimWhite(title)))) {
            ReportProblem(0, title, "the header row has no such column: every row reads it as empty");
        }
    }
}

bool ColumnRemoteData::TryGetColumnStringValue(std::string_view id, const TextRow& row,
                                               std::string& value) const {
    // Cleared first, so a failed read leaves empty text and not the caller's former value.
    value.clear();
    if (!headers) {
        return false;
    }
    // The id is lowered but not trimmed, so it must be passed without outer spaces.
    const auto found = headers->find(TextCase::ToLowerInvariant(id));
    // A row may be shorter than the header: with three cells, a column at position 3 has no value.
    if (found == headers->end() || found->second >= row.size()) {
        return false;
    }
    value = row[found->second];
    return true;
}

// This and the other numeric readers convert with TryParseAny, unlike TryGetColumnValue, which
// uses the ConvertStrict overloads.
bool ColumnRemoteData::TryGetColumnIntValue(std::string_view id, const TextRow& row, int& value) const {
    value = 0;
    std::string text;
    return TryGetColumnStringValue(id, row, text) && NumberSyntax::TryParseAny(text, value);
}

bool ColumnRemoteData::TryGetColumnLongValue(std::string_view id, const TextRow& row,
                                             std::int64_t& value) const {
    value = 0;
    std::string text;
    return TryGetColumnStringValue(id, row, text) && NumberSyntax::TryParseAny(text, value);
}

bool ColumnRemoteData::TryGetColumnFloatValue(std::string_view id, const TextRow& row, float& value) const {
    value = 0;
    std::string text;
    return TryGetColumnStringValue(id, row, text) && NumberSyntax::TryParseAny(text, value);
}

bool ColumnRemoteData::TryGetColumnDoubleValue(std::string_view id, const TextRow& row, double& value) const {
    value = 0;
    std::string text;
    return TryGetColumnStringValue(id, row, text) && NumberSyntax::TryParseAny(text, value);
}

bool ColumnRemoteData::TryGetColumnBoolValue(std::string_view id, const TextRow& row, bool& value) const {
    value = false;
    std::string text;
    return TryGetColumnStringValue(id, row, text) && NumberSyntax::TryParseBool(text, value);
}

// TryGetColumnValue picks among these overloads by the type of value. A non-const reference allows
// no conversion, so its T must be exactly one of the types listed here.
bool ColumnRemoteData::ConvertStrict(const std::string& text, int& value) {
    return NumberSyntax::TryParseStrictInteger(text, value);
}
bool ColumnRemoteData::ConvertStrict(const std::string& text, std::int64_t& value) {
    return NumberSyntax::TryParseStrictInteger(text, value);
}
bool ColumnRemoteData::ConvertStrict(const std::string& text, float& value) {
    return NumberSyntax::TryParseStrictDecimal(text, value);
}
bool ColumnRemoteData::ConvertStrict(const std::string& text, double& value) {
    return NumberSyntax::TryParseStrictDecimal(text, value);
}
bool ColumnRemoteData::ConvertStrict(const std::string& text, bool& value) {
    return NumberSyntax::TryParseBool(text, value);
}
bool ColumnRemoteData::ConvertStrict(const std::string& text, std::string& value) {
    value = text;
    return true;
}

void ColumnRemoteData::ReportCellProblem(std::string_view id, std::string message) const {
    ReportProblem(currentRow, std::string(id), std::move(message));
}

void ColumnRemoteData::ReportUnreadable(std::string_view id, const TextRow& row,
                                        std::string_view expected) const {
    if (!IsCollectingProblems()) {
        return;
    }
    std::string text;
    // Repeats the lookup of the reader that failed, to tell an absent or blank cell from one with
    // wrong text.
    if (!TryGetColumnStringValue(id, row, text) || NumberSyntax::TrimWhite(text).empty()) {
        return;
    }
    ReportCellProblem(id, QuoteCell(text) + " is not " + std::string(expected));
}

// A row with no cells at all counts as blank too.
bool ColumnRemoteData::IsBlankRow(const TextRow& row) {
    for (const std::string& cell : row) {
        if (!NumberSyntax::TrimWhite(cell).empty()) {
            return false;
        }
    }
    return true;
}

} // namespace Game::Balance
