/*
 * Fills two picture tables in code: unit icons derived from the entity type names, and footprint
 * pictures listed by hand.
 */
#include "scenes/UnitPictures.h"

#include "balance/EntityType.h"
#include "balance/UnitIconName.h"
#include "balance/UnitIconsInfo.h"
#include "merge/MergeEntityShapeInfo.h"
#include "merge/ShapeInfo.h"

#include <string>

namespace Game::Scenes {

std::shared_ptr<Balance::UnitIconsInfo> UnitIconsAsset() {
    auto icons = std::make_shared<Balance::UnitIconsInfo>();
    for (const auto& [type, name] : Balance::EntityTypeNames) {
        // The name table also holds types that are not units; they get no icon entry.
        if (!Balance::IsUnitType(type)) {
            continue;
        }
        // The first level's picture: the name the army screens fall back to without the table.
        icons->unitIcons.push_back({std::string(name), Balance::UnitIconName(nullptr, name)});
    }
    return icons;
}

std::shared_ptr<Merge::MergeEntityShapeInfo> UnitShapePicturesAsset() {
    auto pictures = std::make_shared<Merge::MergeEntityShapeInfo>();
    // The default shape id shares the 1x1 picture. A new footprint needs a row here, while a new
    // unit type gets its icon from the loop above.
    pictures->shapesInfo = {
        {"unit_1x1", "ui/shapes/unit_1x1"},
        {"unit_1x2", "ui/shapes/unit_1x2"},
        {std::string(Merge::ShapeInfo::DefaultShapeId), "ui/shapes/unit_1x1"},
    };
    return pictures;
}

} // namespace Game::Scenes
