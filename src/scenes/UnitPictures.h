#pragma once

#include <memory>

namespace Game::Balance {
class UnitIconsInfo;
}
namespace Game::Merge {
class MergeEntityShapeInfo;
}

namespace Game::Scenes {

/// The designer's pictures of the unit kinds, added to the balance container: the icon of every kind
/// (the first level's picture, "Spider" → "units/spider_1"), for the spawn buttons, the unit limits and
/// the location-complete window.
std::shared_ptr<Balance::UnitIconsInfo> UnitIconsAsset();

/// The footprint pictures the info bar shows over a unit waiting in the shop, one per unit footprint
/// of the shape table and the default single cell ("ui/shapes/unit_1x2" for the Druid's two cells).
std::shared_ptr<Merge::MergeEntityShapeInfo> UnitShapePicturesAsset();

} // namespace Game::Scenes
