#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"
#include "merge/ShapesRewardInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Buffs::Balance {
class BuffsInfo;
class WaveBuffsRewardInfo;
} // namespace Game::Buffs::Balance

namespace Game::Merge::Data {
class ShapeInfo;
class WaveShapesRewardInfo;
} // namespace Game::Merge::Data

namespace Game::Merge::Controller {

/// The weighted draws behind one card of the tile offer: a buff from a wave's buff reward group and a
/// footprint from its shape reward group, possibly mirrored. Every random number comes from the engine's
/// shared generator; the pure steps take their numbers as arguments.
class CellsTileRewardDraw {
public:
    CellsTileRewardDraw(const Data::ShapeInfo& shapes, const Data::WaveShapesRewardInfo& shapeRewards,
                        const Buffs::Balance::BuffsInfo& buffs,
                        const Buffs::Balance::WaveBuffsRewardInfo& buffRewards)
        : shapes(shapes), shapeRewards(shapeRewards), buffs(buffs), buffRewards(buffRewards) {}

    /// The buff of the group `rewardId`; the empty buff's kind for an unknown or empty group.
    Buffs::Data::EntityBuffType GetRandomBuffType(std::string_view rewardId) const;
    /// A footprint of the group `rewardId`, mirrored at random where the entry allows it; the default
    /// 1×1 tile for an unknown or empty group, when no entry wins, for an unknown shape id and for a
    /// shape without cells (which could never be placed).
    Data::TileShape GetRandomTileShape(std::string_view rewardId) const { return DrawTile(rewardId).tile; }

    /// What one tile draw gave: the footprint, and the entry that won (none when no entry did).
    struct TileDraw {
        Data::TileShape tile;
        std::optional<Data::ShapesRewardInfo::Shape> entry;
    };
    /// The single-cell tile of the shape table.
    const Data::TileShape& DefaultTileShape() const;
    /// The draw of GetRandomTileShape, telling which entry it came from.
    TileDraw DrawTile(std::string_view rewardId) const;

    /// Every footprint `entry` can give: its shape, then, where it may be mirrored, the shape mirrored
    /// along x, along y and along both. Empty for an unknown shape id and for a shape without cells.
    std::vector<Data::TileShape> TileShapesOf(const Data::ShapesRewardInfo::Shape& entry) const;
    /// Every footprint the group `rewardId` can give, entry by entry; entries of weight 0 never win and
    /// give none.
    std::vector<Data::TileShape> TileShapesOf(std::string_view rewardId) const;
    /// `shape` mirrored along x and/or y by two coin flips; the same shape when neither comes up.
    static Data::TileShape TryGetMirrorTileShape(const Data::TileShape& shape);

    /// The first entry whose running weight sum exceeds `r` (r in [0, total]); nullptr when none does.
    static const Data::ShapesRewardInfo::Shape*
    PickShape(const std::vector<Data::ShapesRewardInfo::Shape>& entries, float r);
    /// The sum of the entries' weights.
    static float TotalWeight(const std::vector<Data::ShapesRewardInfo::Shape>& entries);
    /// `shape` with x negated when `mirrorX` and y when `mirrorY`, its id followed by "_mirrored"; the
    /// same shape when neither is set.
    static Data::TileShape MirrorTileShape(const Data::TileShape& shape, bool mirrorX, bool mirrorY);

    static constexpr std::string_view MirroredSuffix = "_mirrored";

private:
    const Data::ShapeInfo& shapes;
    const Data::WaveShapesRewardInfo& shapeRewards;
    const Buffs::Balance::BuffsInfo& buffs;
    const Buffs::Balance::WaveBuffsRewardInfo& buffRewards;
};

} // namespace Game::Merge::Controller
