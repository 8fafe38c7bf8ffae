#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// The sizes an element asks a layout group for, along one axis: at least `min`, ideally `preferred`,
/// and a `flexible` share of any space left over.
struct LayoutSizes {
    float min = 0.0f;
    float preferred = 0.0f;
    float flexible = 0.0f;
};

/// Reads the layout sizes of elements: a LayoutElement's values first, else what a layout group on the
/// element needs for its children, else a label's text size, else nothing.
class LayoutUtility {
public:
    static LayoutSizes GetSizes(const RectTransform& rect, RectTransform::Axis axis);
    static float GetPreferredSize(const RectTransform& rect, RectTransform::Axis axis) {
        return GetSizes(rect, axis).preferred;
    }
    /// Whether a layout group takes the element into account (active, not ignoring layout).
    static bool TakesPartInLayout(const RectTransform& rect);
};

} // namespace Engine::UI
