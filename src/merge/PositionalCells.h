#pragma once

#include "balance/NumberSyntax.h"
#include "balance/TextTable.h"
#include "balance/TileShape.h"

#include <vector>

namespace Game::Merge {

/// Reads the (x, z) pairs of a positional table row from cell `first` on, with the strict integer
/// syntax. A pair with an unreadable cell is skipped; `onSkipped(position)` hears its first cell.
template <class OnSkipped>
std::vector<Balance::CellOffset> ReadCellPairs(const Balance::TextRow& row, std::size_t first,
                                               OnSkipped onSkipped) {
    std::vector<Balance::CellOffset> cells;
    for (std::size_t i = first; i + 1 < row.size(); i += 2) {
        Balance::CellOffset offset;
        if (Balance::NumberSyntax::TryParseStrictInteger(row[i], offset.x) &&
            Balance::NumberSyntax::TryParseStrictInteger(row[i + 1], offset.y)) {
            cells.push_back(offset);
        } else {
            onSkipped(i);
        }
    }
    return cells;
}

} // namespace Game::Merge
