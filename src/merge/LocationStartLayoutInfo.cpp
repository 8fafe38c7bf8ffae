/*
 * Turns a balance table into per-location lists of open cells and answers whether a given cell is
 * in one. OnData replaces the stored layouts and feeds the rows to ParseLine in table order, which
 * matters because a row without a location number adds to the layout created last. Bad rows or
 * pairs are reported and passed over, so the rest of the table still loads.
 */
#include "merge/LocationStartLayoutInfo.h"

#include "balance/ContentProblem.h"
#include "balance/NumberSyntax.h"
#include "logging/Log.h"
#include "merge/PositionalCells.h"

#include <algorithm>

namespace Game::Merge {

using Logging::LogTag;

bool LocationStartLayoutInfo::IsCellAvailable(int location, int x, int z) const {
    if (layouts.empty()) {
        return false;
    }
    const auto found = std::find_if(layouts.begin(), layouts.end(),
                                    [&](const LayoutInfo& layout) { return layout.location == location; });
    // A location with no layout of its own takes the last one stored: with layouts 1, 2 and 3,
    // location 7 reads layout 3. The empty check above keeps back() valid.
    const LayoutInfo& layout = found != layouts.end() ? *found : layouts.back();
    return std::find(layout.cells.begin(), layout.cells.end(), Balance::CellOffset{x, z}) !=
           layout.cells.end();
}

void LocationStartLayoutInfo::OnData(const Balance::TextTable& table) {
    // A table with nothing below its first row leaves the earlier layouts in place.
    if (table.size() < 2) {
        return;
    }
    layouts.clear();
    for (std::size_t i = 1; i < table.size(); ++i) {
        ParseLine(table[i], i);
    }
}

void LocationStartLayoutInfo::ParseLine(const Balance::TextRow& row, std::size_t rowIndex) {
    if (row.size() < 3) {
        Logging::Log::TraceError(LogTag::Balance,
                                 "Try parsing LocationStartCellsInfo, but there are too few fields.");
        // A row holding just one empty cell is logged but not reported as a content problem.
        if (!(row.size() == 1 && row[0].empty())) {
            ReportProblem(rowIndex, "", "too few cells: a layout row needs a location and x, z pairs");
        }
        return;
    }
    // One location cell plus whole x, z pairs gives an odd count: "3, 0, 1, 2, 1" has five cells,
    // location 3 and the pairs (0, 1) and (2, 1). This also keeps row[position + 1] below in
    // range.
    if (row.size() % 2 == 0) {
        Logging::Log::TraceError(
            LogTag::Balance, "Try parsing LocationStartCellsInfo, but the number of columns with cells must "
                             "be a multiple of 2, for X and Z coordinates.");
        ReportProblem(rowIndex, "",
                      "the row has an even number of cells; it needs a location and x, z pairs");
        return;
    }
    LayoutInfo* layout = nullptr;
    int location = 0;
    if (Balance::NumberSyntax::TryParseAny(row[0], location)) {
        const auto found = std::find_if(layouts.begin(), layouts.end(),
                                        [&](const LayoutInfo& entry) { return entry.location == location; });
        // Rows that repeat a location share one layout, even when other rows stand between them.
        layout = found != layouts.end() ? &*found : &layouts.emplace_back(location);
    } else {
        if (!Balance::NumberSyntax::TrimWhite(row[0]).empty()) {
            ReportProblem(rowIndex, "1",
                          Balance::QuoteCell(row[0]) +
                              " is not a location number; the location above is continued");
        }
        // There is no row above to continue, so the cells have no layout to go to.
        if (layouts.empty()) {
            return;
        }
        layout = &layouts.back();
    }
    // A pair left blank in both cells is passed over quietly; the reported column counts from 1.
    std::vector<Balance::CellOffset> cells = ReadCellPairs(row, 1, [&](std::size_t position) {
        if (!Balance::NumberSyntax::TrimWhite(row[position]).empty() ||
            !Balance::NumberSyntax::TrimWhite(row[position + 1]).empty()) {
            ReportProblem(rowIndex, std::to_string(position + 1), "x, z pair is not two whole numbers");
        }
    });
    layout->cells.insert(layout->cells.end(), cells.begin(), cells.end());
}

} // namespace Game::Merge
