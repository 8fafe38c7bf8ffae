/*
 * Measures and places children in a row or a column with one set of code, where vertical_ decides
 * which axis is the main one. GetSizes() reports what the group needs, adding children up along
 * the main axis and taking the largest across it. SetLayout() then shares out the rectangle's
 * actual size, using the same ChildSizes() so that measuring and placing agree. Positions count
 * from the left or top edge, padding included.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

#include <algorithm>

namespace Engine::UI {

namespace {

using Axis = RectTransform::Axis;

float SizeOn(const Vector2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

} // namespace

bool HorizontalOrVerticalLayoutGroup::ControlsSize(Axis axis) const {
    return axis == Axis::Horizontal ? childControlWidth : childControlHeight;
}

bool HorizontalOrVerticalLayoutGroup::ForcesExpand(Axis axis) const {
    return axis == Axis::Horizontal ? childForceExpandWidth : childForceExpandHeight;
}

float HorizontalOrVerticalLayoutGroup::PaddingStart(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left : padding.top;
}

float HorizontalOrVerticalLayoutGroup::PaddingTotal(Axis axis) const {
    return axis == Axis::Horizontal ? padding.left + padding.right : padding.top + padding.bottom;
}

float HorizontalOrVerticalLayoutGroup::AlignmentOnAxis(Axis axis) const {
    const Vector2 fraction = AlignmentFraction(childAlignment);
    // The vertical fraction is flipped because Place() measures from the top edge: a fraction of 1
    // becomes 0, which puts the children at the top.
    return axis == Axis::Horizontal ? fraction.x : 1.0f - fraction.y;
}

std::vector<RectTransform*> HorizontalOrVerticalLayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> children;
    for (Transform* child : transform().children()) {
        RectTransform* rect = child->gameObject().GetComponent<RectTransform>();
        if (rect != nullptr && LayoutUtility::TakesPartInLayout(*rect)) {
            children.push_back(rect);
        }
    }
    // Only this list is turned round; the hierarchy, and with it the drawing order, stays as it
    // is.
    if (reverseArrangement) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, Axis axis) const {
    LayoutSizes sizes;
    if (ControlsSize(axis)) {
        sizes = LayoutUtility::GetSizes(child, axis);
    } else {
        // A size the group does not control can neither shrink nor grow, so the child's present
        // size serves as both minimum and preferred.
        sizes.min = sizes.preferred = SizeOn(child.size(), axis);
    }
    if (ForcesExpand(axis)) {
        // Forced expansion raises the weight to at least 1 but keeps a larger one: weights 0 and 2
        // become 1 and 2, sharing spare space one to two.
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::GetSizes(Axis axis) const {
    const std::vector<RectTransform*> children = LayoutChildren();
    // True when the asked axis is the one the children are lined up on: vertical for a column,
    // horizontal for a row.
    const bool mainAxis = (axis == Axis::Vertical) == vertical_;
    LayoutSizes total;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        if (mainAxis) {
            total.min += sizes.min;
            total.preferred += sizes.preferred;
            total.flexible += sizes.flexible;
        } else {
            total.min = std::max(total.min, sizes.min);
            total.preferred = std::max(total.preferred, sizes.preferred);
            total.flexible = std::max(total.flexible, sizes.flexible);
        }
    }
    // The check for more than one child also keeps the unsigned subtraction from wrapping round on
    // an empty list. Flexible gets no gaps or padding, as it is a weight and not a length.
    if (mainAxis && children.size() > 1) {
        const float gaps = spacing * static_cast<float>(children.size() - 1);
        total.min += gaps;
        total.preferred += gaps;
    }
    total.min += PaddingTotal(axis);
    total.preferred += PaddingTotal(axis);
    return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    const RectTransform* own = gameObject().GetComponent<RectTransform>();
    if (own == nullptr) {
        return;
    }
    const std::vector<RectTransform*> children = LayoutChildren();
    const Vector2 size = own->size();
    const Axis main = vertical_ ? Axis::Vertical : Axis::Horizontal;
    const Axis cross = vertical_ ? Axis::Horizontal : Axis::Vertical;
    SetAlongMainAxis(children, main, SizeOn(size, main));
    SetAlongCrossAxis(children, cross, SizeOn(size, cross));
}

void HorizontalOrVerticalLayoutGroup::SetAlongMainAxis(const std::vector<RectTransform*>& children, Axis axis,
                                                       float size) {
    // These totals include padding and gaps, as the group's own size does, so the two can be
    // compared directly.
    const LayoutSizes total = GetSizes(axis);
    // Between the minimum and the preferred sizes first; space beyond the preferred goes to the flexible.
    float towardsPreferred = 1.0f;
    // Equal totals would divide by zero; the factor then stays 1, which selects the preferred
    // sizes.
    if (total.preferred != total.min) {
        towardsPreferred = Mathf::Clamp01((size - total.min) / (total.preferred - total.min));
    }
    float perFlexible = 0.0f;
    if (size > total.preferred && total.flexible > 0.0f) {
        perFlexible = (size - total.preferred) / total.flexible;
    }
    std::vector<float> slots;
    float required = 0.0f;
    for (const RectTransform* child : children) {
        const LayoutSizes sizes = ChildSizes(*child, axis);
        // Take two children with minimum 50, preferred 100, weight 1, spacing 10 and no padding,
        // so the totals are 110 and 210. A size of 160 gives a factor of 0.5 and slots of 75. A
        // size of 250 leaves 40 to spare, 20 per weight, and slots of 120.
        const float slot =
            Mathf::LerpUnclamped(sizes.min, sizes.preferred, towardsPreferred) + sizes.flexible * perFlexible;
        slots.push_back(slot);
        required += slot;
    }
    if (children.size() > 1) {
        required += spacing * static_cast<float>(children.size() - 1);
    }
    const float available = size - PaddingTotal(axis);
    // Alignment moves the whole run by the space left over. With 250 available, 210 required and a
    // fraction of 0.5, it starts 20 past the padding. When even the minimum sizes do not fit, the
    // difference is negative, and a centred run sticks out equally on both sides.
    float position = PaddingStart(axis) + (available - required) * AlignmentOnAxis(axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        RectTransform& child = *children[i];
        if (ControlsSize(axis)) {
            Place(child, axis, position, slots[i]);
        } else {
            const float own = SizeOn(child.size(), axis);
            // The child keeps its own size and is aligned inside its slot: a child of 100 in a
            // slot of 120 with a fraction of 0.5 sits 10 further on.
            Place(child, axis, position + (slots[i] - own) * AlignmentOnAxis(axis), own);
        }
        // The step is the slot and not the child's size, so a child smaller than its slot does not
        // pull the next one closer.
        position += slots[i] + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetAlongCrossAxis(const std::vector<RectTransform*>& children,
                                                        Axis axis, float size) {
    const float available = size - PaddingTotal(axis);
    for (RectTransform* child : children) {
        float childSize = SizeOn(child->size(), axis);
        if (ControlsSize(axis)) {
            const LayoutSizes sizes = ChildSizes(*child, axis);
            // With 200 available and a preferred size of 80, a child gets 80, or 200 if it is
            // flexible. A minimum of 250 wins over both and lets the child overflow.
            childSize =
                std::max(sizes.min, sizes.flexible > 0.0f ? available : std::min(available, sizes.preferred));
        }
        Place(*child, axis, PaddingStart(axis) + (available - childSize) * AlignmentOnAxis(axis), childSize);
    }
}

void HorizontalOrVerticalLayoutGroup::Place(RectTransform& child, Axis axis, float position, float size) {
    // Rows are placed from the left and columns from the top, which is why PaddingStart() and
    // AlignmentOnAxis() count from those edges.
    child.SetInsetAndSizeFromParentEdge(
        axis == Axis::Horizontal ? RectTransform::Edge::Left : RectTransform::Edge::Top, position, size);
}

} // namespace Engine::UI
