#pragma once

#include "balance/TileShape.h"
#include "buffs/EntityBuffType.h"
#include "merge/ShapesRewardInfo.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Game::Buffs {
class BuffsInfo;
class WaveBuffsRewardInfo;
} // namespace Game::Buffs

namespace Game::Merge {
class ShapeInfo;
class WaveShapesRewardInfo;
} // namespace Game::Merge

namespace Game::Location::Tiles {

/// The weighted draws behind one card of the tile offer: a buff from a wave's buff reward group and a
/// footprint from its shape reward group, possibly mirrored. Every random number comes from the engine's
/// shared generator; the pure steps take their numbers as arguments.
class CellsTileRewardDraw {
public:
    CellsTileRewardDraw(const Merge::ShapeInfo& shapes, const Merge::WaveShapesRewardInfo& shapeRewards,
                        const Buffs::BuffsInfo& buffs, const Buffs::WaveBuffsRewardInfo& buffRewards)
        : shapes(shapes), shapeRewards(shapeRewards), buffs(buffs), buffRewards(buffRewards) {}

    /// The buff of the group `rewardId`; the empty buff's kind for an unknown or empty group.
    Buffs::EntityBuffType GetRandomBuffType(std::string_view rewardId) const;
    /// A footprint of the group `rewardId`, mirrored at random where the entry allows it; the default
    /// 1×1 tile for an unknown or empty group, when no entry wins, for an unknown shape id and for a
    /// shape without cells (which could never be placed).
    Balance::TileShape GetRandomTileShape(std::string_view rewardId) const { return DrawTile(rewardId).tile; }

    /// What one tile draw gave: the footprint, and the entry that won (none when no entry did).
    struct TileDraw {
        Balance::TileShape tile;
        std::optional<Merge::ShapesRewardInfo::Shape> entry;
    };
    /// The single-cell tile of the shape table.
    const Balance::TileShape& DefaultTileShape() const;
    /// The draw of GetRandomTileShape, telling which entry it came from.
    TileDraw DrawTile(std::string_view rewardId) const;

    /// Every footprint `entry` can give: its shape, then, where it may be mirrored, the shape mirrored
    /// along x, along y and along both. Empty for an unknown shape id and for a shape without cells.
    std::vector<Balance::TileShape> TileShapesOf(const Merge::ShapesRewardInfo::Shape& entry) const;
    /// Every footprint the group `rewardId` can give, entry by entry; entries of weight 0 never win and
    /// give none.
    std::vector<Balance::TileShape> TileShapesOf(std::string_view rewardId) const;
    /// `shape` mirrored along x and/or y by two coin flips; the same shape when neither comes up.
    static Balance::TileShape TryGetMirrorTileShape(const Balance::TileShape& shape);

    /// The first entry whose running weight sum exceeds `r` (r in [0, total]); nullptr when none does.
    static const Merge::ShapesRewardInfo::Shape*
    PickShape(const std::vector<Merge::ShapesRewardInfo::Shape>& entries, float r);
    /// The sum of the entries' weights.
    static float TotalWeight(const std::vector<Merge::ShapesRewardInfo::Shape>& entries);
    /// `shape` with x negated when `mirrorX` and y when `mirrorY`, its id followed by "_mirrored"; the
    /// same shape when neither is set.
    static Balance::TileShape MirrorTileShape(const Balance::TileShape& shape, bool mirrorX, bool mirrorY);

    static constexpr std::string_view MirroredSuffix = "_mirrored";

private:
    const Merge::ShapeInfo& shapes;
    const Merge::WaveShapesRewardInfo& shapeRewards;
    const Buffs::BuffsInfo& buffs;
    const Buffs::WaveBuffsRewardInfo& buffRewards;
};

} // namespace Game::Location::Tiles
