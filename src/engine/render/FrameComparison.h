#pragma once

#include "engine/render/RenderList.h"

namespace Engine {

enum class FrameChange { None, RestingOnly, Moving };

/// Whether two prepared frames draw the same picture: the same clear colour, screen and items in the same
/// order with the same bits in everything that is drawn. What only names an item (its source) or ordered
/// it (depth, culling count) does not count. A renderer that finds the new frame the same as the one on
/// screen need not draw it again.
class FrameComparison {
public:
    static bool SameDrawing(const RenderList& a, const RenderList& b);
    static bool SameDrawing(const RenderItem& a, const RenderItem& b);
    /// What drawing `next` over `shown` changes: nothing; only sprites at rest, bobbing in place (the same
    /// items in the same order, and each that differs is at rest in both frames with the same picture and
    /// colour); or anything else.
    static FrameChange Compare(const RenderList& shown, const RenderList& next);
};

} // namespace Engine
