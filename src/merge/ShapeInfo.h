#pragma once

#include "balance/RemoteData.h"
#include "balance/TileShape.h"

#include <string_view>
#include <vector>

namespace Game::Merge {

/// The shape table: footprints by id, read by position (id, then x and z of each offset).
class ShapeInfo : public Balance::RemoteData {
public:
    static constexpr std::string_view DefaultShapeId = "default_1x1";

    explicit ShapeInfo(std::string name = "ShapeInfo");

    const std::vector<Balance::TileShape>& Shapes() const { return tileShapes; }
    /// The single-cell shape, never replaced by a parse.
    const Balance::TileShape& DefaultTileShape() const { return defaultTileShape; }

    /// The first shape with that id (exact letter case); the default shape when none has it.
    const Balance::TileShape& GetShape(std::string_view id) const;
    /// The first shape with that id, or nullptr.
    const Balance::TileShape* FindShape(std::string_view id) const;

protected:
    using RemoteData::OnData;
    void OnData(const Balance::TextTable& table) override;

private:
    void ParseLine(const Balance::TextRow& row, std::size_t rowIndex);

    std::vector<Balance::TileShape> tileShapes;
    Balance::TileShape defaultTileShape;
};

} // namespace Game::Merge
