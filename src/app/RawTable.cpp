/*
 * Splits a tab-separated file into rows and maps the lowercased titles of the first row to column
 * indices, through which both cell lookups go.
 */
#include "app/RawTable.h"

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"
#include "engine/platform/Files.h"

namespace Game::App {

using Balance::NumberSyntax::TrimWhite;
using Balance::TextCase::ToLowerInvariant;

RawTable::RawTable(const std::filesystem::path& path, std::string file) : file(std::move(file)) {
    std::string error;
    if (const auto text = Engine::Files::ReadAllText(path, error)) {
        rows = Balance::SplitTextTable(*text, '\t');
    }
    if (!rows.empty()) {
        for (std::size_t i = 0; i < rows[0].size(); ++i) {
            // Since emplace keeps an existing key, titles "Id", "Name", "ID" give id=0 and name=1.
            headers.emplace(ToLowerInvariant(TrimWhite(rows[0][i])), i);
        }
    }
}

std::string RawTable::Cell(std::size_t row, std::string_view title) const {
    const auto found = headers.find(ToLowerInvariant(title));
    // A row may be shorter than the header row. `row` itself is not range-checked, so it must be
    // below rows.size().
    if (found == headers.end() || found->second >= rows[row].size()) {
        return {};
    }
    return rows[row][found->second];
}

std::optional<int> RawTable::IntCell(std::size_t row, std::string_view title) const {
    int value = 0;
    if (Balance::NumberSyntax::TryParseAny(Cell(row, title), value)) {
        return value;
    }
    return std::nullopt;
}

} // namespace Game::App
