/*
 * Measures and searches a footprint by scanning its offsets at each call, with nothing cached.
 */
#include "balance/TileShape.h"

#include <algorithm>

namespace Game::Balance {

namespace {

// Gives the distance between the extremes, not a count of cells: x values -1, 0 and 2 give 3.
template <class Coordinate>
int Span(const std::vector<CellOffset>& shape, Coordinate coordinate) {
    // For an empty range minmax_element returns the end iterator, which must not be dereferenced.
    if (shape.empty()) {
        return 0;
    }
    const auto [low, high] =
        std::minmax_element(shape.begin(), shape.end(), [&](const CellOffset& a, const CellOffset& b) {
            return coordinate(a) < coordinate(b);
        });
    return coordinate(*high) - coordinate(*low);
}

} // namespace

int TileShape::Width() const {
    return Span(shape, [](const CellOffset& offset) { return offset.x; });
}

int TileShape::Height() const {
    return Span(shape, [](const CellOffset& offset) { return offset.y; });
}

bool TileShape::Contains(CellOffset offset) const {
    return std::find(shape.begin(), shape.end(), offset) != shape.end();
}

} // namespace Game::Balance
