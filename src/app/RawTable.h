#pragma once

#include "balance/TextTable.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Game::App {

/// A shipped table file as cells, for pointing at the row and column of a reference. Columns are found by
/// title (trimmed, any letter case; the first of a title wins); a missing file reads as no rows.
class RawTable {
public:
    RawTable(const std::filesystem::path& path, std::string file);

    const std::string file;
    Balance::TextTable rows;

    /// The cell under `title` in `row`; empty when the column or the cell is missing.
    std::string Cell(std::size_t row, std::string_view title) const;
    std::optional<int> IntCell(std::size_t row, std::string_view title) const;

private:
    std::map<std::string, std::size_t> headers;
};

} // namespace Game::App
