/*
 * Draws a random buff type and tile shape for a reward id. The buff draw is left to the buff
 * reward table, while the shape comes from a weighted pick that may then be mirrored. Where a
 * reward, an entry or its cells are missing, the default shape is returned, so callers need no
 * failure case.
 */
#include "merge/tiles/CellsTileRewardDraw.h"

#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "engine/core/Random.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"

#include <string>

namespace Game::Merge::Controller {

using Data::ShapesRewardInfo;
using Data::TileShape;

Buffs::Data::EntityBuffType CellsTileRewardDraw::GetRandomBuffType(std::string_view rewardId) const {
    return buffRewards.DrawBuffType(rewardId, buffs);
}

TileShape CellsTileRewardDraw::GetRandomTileShape(std::string_view rewardId) const {
    const ShapesRewardInfo* reward = shapeRewards.TryGetRewardInfo(rewardId);
    if (reward == nullptr || reward->Shapes().empty()) {
        return shapes.DefaultTileShape();
    }
    // Entries weighing 1 and 3 give a range up to 4: a roll of 0.5 picks the first and 2.5 the
    // second.
    const float r = Engine::Random::Range(0.0f, TotalWeight(reward->Shapes()));
    const ShapesRewardInfo::Shape* entry = PickShape(reward->Shapes(), r);
    if (entry == nullptr) {
        return shapes.DefaultTileShape();
    }
    const TileShape& shape = shapes.GetShape(entry->Id());
    // A shape without cells is treated like a missing one.
    if (shape.CellsCount() == 0) {
        return shapes.DefaultTileShape();
    }
    return entry->Mirroring() ? TryGetMirrorTileShape(shape) : shape;
}

// The axes are decided independently, so about a quarter of the draws stay unmirrored and a
// quarter flip both ways.
TileShape CellsTileRewardDraw::TryGetMirrorTileShape(const TileShape& shape) {
    const bool mirrorX = Engine::Random::Range(0.0f, 1.0f) < 0.5f;
    const bool mirrorY = Engine::Random::Range(0.0f, 1.0f) < 0.5f;
    return MirrorTileShape(shape, mirrorX, mirrorY);
}

const ShapesRewardInfo::Shape*
CellsTileRewardDraw::PickShape(const std::vector<ShapesRewardInfo::Shape>& entries, float r) {
    float sum = 0.0f;
    for (const ShapesRewardInfo::Shape& entry : entries) {
        sum += entry.Weight();
        // The strict comparison keeps an entry of weight zero from being picked, even at a roll of
        // 0. A roll equal to the total matches nothing and ends in null.
        if (r < sum) {
            return &entry;
        }
    }
    return nullptr;
}

// Adds in the same order as PickShape, so its last running sum equals this total despite float
// rounding.
float CellsTileRewardDraw::TotalWeight(const std::vector<ShapesRewardInfo::Shape>& entries) {
    float total = 0.0f;
    for (const ShapesRewardInfo::Shape& entry : entries) {
        total += entry.Weight();
    }
    return total;
}

TileShape CellsTileRewardDraw::MirrorTileShape(const TileShape& shape, bool mirrorX, bool mirrorY) {
    if (!mirrorX && !mirrorY) {
        return shape;
    }
    std::vector<Data::CellOffset> offsets;
    offsets.reserve(shape.Shape().size());
    for (const Data::CellOffset& offset : shape.Shape()) {
        // Mirrors about the zero offset without shifting back, so (2, 1) flipped in x becomes (-2,
        // 1) and offsets can turn negative.
        offsets.push_back({mirrorX ? -offset.x : offset.x, mirrorY ? -offset.y : offset.y});
    }
    // The suffix is the same for either axis or both, so the id does not tell which way the tile
    // was flipped.
    return TileShape(shape.Id() + std::string(MirroredSuffix), std::move(offsets));
}

} // namespace Game::Merge::Controller
