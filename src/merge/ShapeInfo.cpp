/*
 * Turns the rows of the shape table into tile shapes and looks them up by id. A parse replaces the
 * whole list, skipping the first row and any row with an unusable cell count. The default shape is
 * held apart from that list, so GetShape has an answer before any data arrives and for unknown
 * ids.
 */
#include "merge/ShapeInfo.h"

#include "balance/ContentProblem.h"
#include "balance/NumberSyntax.h"
#include "logging/Log.h"
#include "merge/PositionalCells.h"

#include <algorithm>

namespace Game::Merge {

using Logging::LogTag;

ShapeInfo::ShapeInfo(std::string name)
    : RemoteData(std::move(name)),
      defaultTileShape(std::string(DefaultShapeId), {Balance::CellOffset{0, 0}}) {}

const Balance::TileShape* ShapeInfo::FindShape(std::string_view id) const {
    const auto found = std::find_if(tileShapes.begin(), tileShapes.end(),
                                    [&](const Balance::TileShape& shape) { return shape.Id() == id; });
    return found != tileShapes.end() ? &*found : nullptr;
}

const Balance::TileShape& ShapeInfo::GetShape(std::string_view id) const {
    const Balance::TileShape* shape = FindShape(id);
    return shape != nullptr ? *shape : defaultTileShape;
}

void ShapeInfo::OnData(const Balance::TextTable& table) {
    // A table without a row after the first leaves the earlier shapes in place.
    if (table.size() < 2) {
        return;
    }
    // Pointers and references handed out by the lookups into this list end here; callers must look
    // shapes up again after new data.
    tileShapes.clear();
    for (std::size_t i = 1; i < table.size(); ++i) {
        ParseLine(table[i], i);
    }
}

void ShapeInfo::ParseLine(const Balance::TextRow& row, std::size_t rowIndex) {
    if (row.size() < 3) {
        Logging::Log::TraceError(LogTag::Balance, "Try parsing ShapeInfo, but there are too few fields.");
        // A row of one empty cell is a blank line: it is logged but not reported as a content
        // problem.
        if (!(row.size() == 1 && row[0].empty())) {
            ReportProblem(rowIndex, "", "too few cells: a shape needs an id and at least one x, z pair");
        }
        return;
    }
    // One id plus x, z pairs makes an odd count: 3 cells give one offset, 5 give two.
    if (row.size() % 2 == 0) {
        Logging::Log::TraceError(LogTag::Balance,
                                 "Try parsing ShapeInfo, but the number of columns with cells must be a "
                                 "multiple of 2, for X and Z coordinates.");
        ReportProblem(rowIndex, "", "the row has an even number of cells; it needs an id and x, z pairs");
        return;
    }
    std::vector<Balance::CellOffset> offsets = ReadCellPairs(row, 1, [&](std::size_t position) {
        // A wholly blank pair is padding and passes silently. Positions are reported counting from
        // 1, so a bad pair starting at row[3] is reported as 4.
        if (!Balance::NumberSyntax::TrimWhite(row[position]).empty() ||
            !Balance::NumberSyntax::TrimWhite(row[position + 1]).empty()) {
            ReportProblem(rowIndex, std::to_string(position + 1), "x, z pair is not two whole numbers");
        }
    });
    if (offsets.empty()) {
        ReportProblem(rowIndex, "", "shape " + Balance::QuoteCell(row[0]) + " has no cells");
    }
    tileShapes.emplace_back(row[0], std::move(offsets));
}

} // namespace Game::Merge
