/*
 * Builds the grid line by line: SplitTextTable finds a line, StripLine trims it and SplitLine cuts
 * it into cells.
 */
#include "balance/TextTable.h"

namespace Game::Balance {

namespace {

std::string_view StripLine(std::string_view line) {
    // Tabs must stay out of this set: in tab-separated text a tab at either end borders an empty
    // cell, and trimming it would shift or lose columns.
    auto strip = [](char c) { return c == ' ' || c == '\r'; };
    while (!line.empty() && strip(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && strip(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

TextRow SplitLine(std::string_view line, char separator) {
    TextRow cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = line.find(separator, start);
        if (next == std::string_view::npos) {
            // What follows the last separator is a cell too, even when empty: "a,,b" gives three
            // cells and "a," gives two.
            cells.emplace_back(line.substr(start));
            return cells;
        }
        cells.emplace_back(line.substr(start, next - start));
        start = next + 1;
    }
}

} // namespace

TextTable SplitTextTable(std::string_view text, char separator) {
    TextTable table;
    std::size_t start = 0;
    for (;;) {
        const std::size_t next = text.find('\n', start);
        const std::string_view line =
            next == std::string_view::npos ? text.substr(start) : text.substr(start, next - start);
        table.push_back(SplitLine(StripLine(line), separator));
        // Tested after the row is added, so empty text still gives one row.
        if (next == std::string_view::npos) {
            return table;
        }
        start = next + 1;
    }
}

} // namespace Game::Balance
