/*
 * Decides whether a new frame differs from the one shown, item by item and on exact bits.
 * SameDrawing answers yes or no, while Compare grades the difference and treats changes in the
 * pose of resting sprites as the mild case. Both pair items by their position in the lists, so
 * drawing order matters as much as content.
 */
#include "engine/render/FrameComparison.h"

#include "engine/core/SameBits.h"

#include <cstring>

namespace Engine {

namespace {

bool SameItems(const std::vector<RenderItem>& a, const std::vector<RenderItem>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!FrameComparison::SameDrawing(a[i], b[i])) {
            return false;
        }
    }
    return true;
}

/// Only the pose of a sprite at rest differs.
bool OnlyRestingPose(const RenderItem& a, const RenderItem& b) {
    // Vertices and bounds are left out of the test, since those are what bobbing alters; the item
    // must be at rest in both frames.
    return a.resting && b.resting && a.kind == b.kind && a.texture == b.texture &&
           SameBits(a.color, b.color) && SameBits(a.indices, b.indices);
}

/// Raises `change` to what drawing `next` over `shown` changes; the lists hold as many items.
void CompareItems(const std::vector<RenderItem>& shown, const std::vector<RenderItem>& next,
                  FrameChange& change) {
    // The grade only rises: an equal item leaves RestingOnly as it is, and Moving ends the loop
    // because nothing ranks higher.
    for (std::size_t i = 0; i < shown.size() && change != FrameChange::Moving; ++i) {
        if (!FrameComparison::SameDrawing(shown[i], next[i])) {
            change = OnlyRestingPose(shown[i], next[i]) ? FrameChange::RestingOnly : FrameChange::Moving;
        }
    }
}

} // namespace

FrameChange FrameComparison::Compare(const RenderList& shown, const RenderList& next) {
    // Equal sizes are checked here because CompareItems indexes both lists by the length of the
    // first.
    if (!SameBits(shown.clearColor, next.clearColor) || !SameBits(shown.screenSize, next.screenSize) ||
        shown.world.size() != next.world.size() || shown.ui.size() != next.ui.size()) {
        return FrameChange::Moving;
    }
    FrameChange change = FrameChange::None;
    CompareItems(shown.world, next.world, change);
    CompareItems(shown.ui, next.ui, change);
    return change;
}

bool FrameComparison::SameDrawing(const RenderItem& a, const RenderItem& b) {
    return a.kind == b.kind && a.texture == b.texture && SameBits(a.vertices, b.vertices) &&
           SameBits(a.indices, b.indices) && SameBits(a.bounds, b.bounds) && a.text == b.text &&
           SameBits(a.fontSize, b.fontSize) && SameBits(a.color, b.color);
}

bool FrameComparison::SameDrawing(const RenderList& a, const RenderList& b) {
    return SameBits(a.clearColor, b.clearColor) && SameBits(a.screenSize, b.screenSize) &&
           SameItems(a.world, b.world) && SameItems(a.ui, b.ui);
}

} // namespace Engine
