#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

#include <vector>

namespace Engine::UI {

/// Space kept free inside a layout group's rectangle, in canvas units.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

/// Lines up the active children of its object in a row (horizontal) or a column (vertical, from the top)
/// with `spacing` between them and `padding` around them. Children are anchored to the group's top-left
/// corner. Along each axis, a group that controls the child size gives each child its layout size
/// (between its minimum and preferred size, plus a share of the space left when it is flexible or
/// `childForceExpand` is set); otherwise children keep their size and only move. Space left over places
/// the children by `childAlignment`. Layouts are refreshed every frame before drawing, or at once with
/// LayoutRebuilder::ForceRebuildLayoutImmediate.
class HorizontalOrVerticalLayoutGroup : public Component {
public:
    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool reverseArrangement = false;

    bool isVertical() const { return vertical_; }
    /// What the group needs for its children along `axis`, padding included.
    LayoutSizes GetSizes(RectTransform::Axis axis) const;
    /// Places (and, where it controls them, sizes) the children now.
    void SetLayout();

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    std::vector<RectTransform*> LayoutChildren() const;
    LayoutSizes ChildSizes(const RectTransform& child, RectTransform::Axis axis) const;
    bool ControlsSize(RectTransform::Axis axis) const;
    bool ForcesExpand(RectTransform::Axis axis) const;
    void SetAlongMainAxis(const std::vector<RectTransform*>& children, RectTransform::Axis axis, float size);
    void SetAlongCrossAxis(const std::vector<RectTransform*>& children, RectTransform::Axis axis, float size);
    float PaddingStart(RectTransform::Axis axis) const;
    float PaddingTotal(RectTransform::Axis axis) const;
    /// The alignment as a fraction from the start edge (left, or top).
    float AlignmentOnAxis(RectTransform::Axis axis) const;
    static void Place(RectTransform& child, RectTransform::Axis axis, float position, float size);

    bool vertical_;
};

} // namespace Engine::UI
