#pragma once

#include "balance/DataAsset.h"
#include "balance/TileShape.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Merge {

/// Pictures of unit footprints, so the battle screen can show a unit's shape.
class MergeEntityShapeInfo : public Balance::DataAsset {
public:
    struct ShapesInfo {
        std::string id;     ///< a shape id
        std::string sprite; ///< the picture's name
    };

    explicit MergeEntityShapeInfo(std::string name = "MergeEntityShapeInfo") : DataAsset(std::move(name)) {}

    std::vector<ShapesInfo> shapesInfo;

    /// The picture of the first entry with the shape's id; nothing when none matches.
    std::optional<std::string> GetShapeSprite(const Balance::TileShape& shape) const {
        for (const ShapesInfo& info : shapesInfo) {
            if (info.id == shape.Id()) {
                return info.sprite;
            }
        }
        return std::nullopt;
    }
};

} // namespace Game::Merge
