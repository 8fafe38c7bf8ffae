/*
 * Turns a wave's reward group ids into a buff type and a tile footprint. DrawTile picks a shape
 * entry by weight, looks up its shape and mirrors it at random if the entry allows; a failed step
 * ends in the default tile. TileShapesOf lists, without random numbers, what such a draw could
 * have given, so a caller can look for a substitute. The object keeps only references to the four
 * tables, which must outlive it.
 */
#include "location/tiles/CellsTileRewardDraw.h"

#include "buffs/BuffsInfo.h"
#include "buffs/WaveBuffsRewardInfo.h"
#include "engine/core/Random.h"
#include "merge/ShapeInfo.h"
#include "merge/WaveShapesRewardInfo.h"

#include <iterator>
#include <string>

namespace Game::Location::Tiles {

using Balance::TileShape;
using Merge::ShapesRewardInfo;

Buffs::EntityBuffType CellsTileRewardDraw::GetRandomBuffType(std::string_view rewardId) const {
    return buffRewards.DrawBuffType(rewardId, buffs);
}

const TileShape& CellsTileRewardDraw::DefaultTileShape() const {
    return shapes.DefaultTileShape();
}

CellsTileRewardDraw::TileDraw CellsTileRewardDraw::DrawTile(std::string_view rewardId) const {
    const ShapesRewardInfo* reward = shapeRewards.TryGetRewardInfo(rewardId);
    if (reward == nullptr || reward->Shapes().empty()) {
        return {shapes.DefaultTileShape(), std::nullopt};
    }
    const float r = Engine::Random::Range(0.0f, TotalWeight(reward->Shapes()));
    const ShapesRewardInfo::Shape* entry = PickShape(reward->Shapes(), r);
    if (entry == nullptr) {
        return {shapes.DefaultTileShape(), std::nullopt};
    }
    const TileShape& shape = shapes.GetShape(entry->Id());
    if (shape.CellsCount() == 0) {
        // The winning entry is still reported, so the caller can tell this from a draw in which no
        // entry won.
        return {shapes.DefaultTileShape(), *entry};
    }
    return {entry->Mirroring() ? TryGetMirrorTileShape(shape) : shape, *entry};
}

std::vector<TileShape> CellsTileRewardDraw::TileShapesOf(const ShapesRewardInfo::Shape& entry) const {
    const TileShape* shape = shapes.FindShape(entry.Id());
    if (shape == nullptr || shape->CellsCount() == 0) {
        return {};
    }
    if (!entry.Mirroring()) {
        return {*shape};
    }
    // The unmirrored shape comes first; a symmetrical shape yields repeated footprints, which are
    // not filtered out.
    return {*shape, MirrorTileShape(*shape, true, false), MirrorTileShape(*shape, false, true),
            MirrorTileShape(*shape, true, true)};
}

std::vector<TileShape> CellsTileRewardDraw::TileShapesOf(std::string_view rewardId) const {
    std::vector<TileShape> result;
    const ShapesRewardInfo* reward = shapeRewards.TryGetRewardInfo(rewardId);
    if (reward == nullptr) {
        return result;
    }
    for (const ShapesRewardInfo::Shape& entry : reward->Shapes()) {
        if (entry.Weight() <= 0.0f) {
            continue;
        }
        std::vector<TileShape> own = TileShapesOf(entry);
        result.insert(result.end(), std::make_move_iterator(own.begin()), std::make_move_iterator(own.end()));
    }
    return result;
}

// The two flips are independent, so each of the four outcomes, the unchanged shape among them, has
// about a one in four chance.
TileShape CellsTileRewardDraw::TryGetMirrorTileShape(const TileShape& shape) {
    const bool mirrorX = Engine::Random::Range(0.0f, 1.0f) < 0.5f;
    const bool mirrorY = Engine::Random::Range(0.0f, 1.0f) < 0.5f;
    return MirrorTileShape(shape, mirrorX, mirrorY);
}

// With weights 1, 0 and 3, r = 0.5 picks the first entry and r = 1 the third, since the running
// sum must exceed r and a zero weight adds nothing. r = 4, the full total, picks none, and
// DrawTile then falls back to the default tile.
const ShapesRewardInfo::Shape*
CellsTileRewardDraw::PickShape(const std::vector<ShapesRewardInfo::Shape>& entries, float r) {
    float sum = 0.0f;
    for (const ShapesRewardInfo::Shape& entry : entries) {
        sum += entry.Weight();
        if (r < sum) {
            return &entry;
        }
    }
    return nullptr;
}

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
    std::vector<Balance::CellOffset> offsets;
    offsets.reserve(shape.Shape().size());
    for (const Balance::CellOffset& offset : shape.Shape()) {
        offsets.push_back({mirrorX ? -offset.x : offset.x, mirrorY ? -offset.y : offset.y});
    }
    // The three mirror images share one suffixed id, so the id alone does not tell them apart.
    return TileShape(shape.Id() + std::string(MirroredSuffix), std::move(offsets));
}

} // namespace Game::Location::Tiles
