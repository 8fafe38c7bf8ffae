#pragma once

#include "balance/NumberSyntax.h"
#include "balance/TextTable.h"
#include "balance/TileShape.h"

#include <vector>

namespace Game::Merge::Data {

/// Reads the (x, z) pairs of a positional table row from cell `first` on, with the strict integer
/// syntax. A pair with an unreadable cell is skipped; `onSkipped(position)` hears its first cell.
template <class OnSkipped>
std::vector<CellOffset> ReadCellPairs(const ::Core::Balance::TextRow& row, std::size_t first,
                                      OnSkipped onSkipped) {
    std::vector<CellOffset> cells;
    for (std::size_t i = first; i + 1 < row.size(); i += 2) {
        CellOffset offset;
        if (::Core::Balance::NumberSyntax::TryParseStrictInteger(row[i], offset.x) &&
            ::Core::Balance::NumberSyntax::TryParseStrictInteger(row[i + 1], offset.y)) {
            cells.push_back(offset);
        } else {
            onSkipped(i);
        }
    }
    return cells;
}

} // namespace Game::Merge::Data
