#pragma once

#include "balance/RemoteData.h"
#include "balance/TileShape.h"

#include <string_view>
#include <vector>

namespace Game::Merge::Data {

/// The shape table: footprints by id, read by position (id, then x and z of each offset).
class ShapeInfo : public Vantorix::Helpers::Utils::RemoteData {
public:
    static constexpr std::string_view DefaultShapeId = "default_1x1";

    explicit ShapeInfo(std::string name = "ShapeInfo");

    const std::vector<TileShape>& Shapes() const { return tileShapes; }
    /// The single-cell shape, never replaced by a parse.
    const TileShape& DefaultTileShape() const { return defaultTileShape; }

    /// The first shape with that id (exact letter case); the default shape when none has it.
    const TileShape& GetShape(std::string_view id) const;
    /// The first shape with that id, or nullptr.
    const TileShape* FindShape(std::string_view id) const;

protected:
    using RemoteData::OnData;
    void OnData(const ::Core::Balance::TextTable& table) override;

private:
    void ParseLine(const ::Core::Balance::TextRow& row, std::size_t rowIndex);

    std::vector<TileShape> tileShapes;
    TileShape defaultTileShape;
};

} // namespace Game::Merge::Data
