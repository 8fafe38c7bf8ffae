#include "engine/render/FrameComparison.h"

#include <cstring>

namespace Engine {

namespace {

template <class Value>
bool SameBits(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

template <class Value>
bool SameBits(const std::vector<Value>& a, const std::vector<Value>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Value)) == 0);
}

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

} // namespace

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
