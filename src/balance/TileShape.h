#pragma once

#include <string>
#include <vector>

namespace Game::Balance {

/// One cell of a footprint relative to its root cell: x along the board's columns, y along its rows (z).
struct CellOffset {
    int x = 0;
    int y = 0;

    friend bool operator==(const CellOffset&, const CellOffset&) = default;
};

/// A footprint shared by units and cell tiles: an ordered list of offsets from the root cell.
class TileShape {
public:
    TileShape(std::string id, std::vector<CellOffset> shape) : id(std::move(id)), shape(std::move(shape)) {}

    const std::string& Id() const { return id; }
    const std::vector<CellOffset>& Shape() const { return shape; }

    /// Span along x (max − min), 0 for a single column; 0 for a shape without offsets.
    int Width() const;
    /// Span along y, likewise.
    int Height() const;
    int CellsCount() const { return static_cast<int>(shape.size()); }
    int CellsCountByWidth() const { return Width() + 1; }
    /// Where a dragged tile's root cell lies from the cell under its picture, in cells along x / z: a tile
    /// four cells wide (span 3) is centred on its second column, narrower ones on their first.
    int RootShiftX() const { return RootShift(Width()); }
    int RootShiftZ() const { return RootShift(Height()); }
    int CellsCountByHeight() const { return Height() + 1; }

    bool Contains(CellOffset offset) const;

private:
    static int RootShift(int span) { return span == 3 ? -1 : 0; }

    std::string id;
    std::vector<CellOffset> shape;
};

} // namespace Game::Balance
