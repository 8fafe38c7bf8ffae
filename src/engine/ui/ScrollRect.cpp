/*
 * Scrolls a content rectangle against a viewport by rewriting the content's anchored position. The
 * normalized position is not stored but measured from the content's corners in the viewport's
 * space, so a move made elsewhere shows up on the next read. Setting a position solves the same
 * formula backwards. A drag remembers where it began, places the content from that start on each
 * move, then pulls it back into range through the setter.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Transform.h"
#include "engine/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

using Axis = RectTransform::Axis;

float On(const Vector2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
float& On(Vector2& v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}

} // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* view = viewport.Get()) {
        return view;
    }
    return gameObject().GetComponent<RectTransform>();
}

Rect ScrollRect::ContentBoundsInViewport() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return {};
    }
    Vector2 min;
    Vector2 max;
    bool first = true;
    for (const Vector3& corner : moved->GetWorldCorners()) {
        // Going through world space lets the two rectangles sit anywhere in the hierarchy; taking
        // extremes over the corners also covers a turned or mirrored content.
        const Vector2 p = view->transform().InverseTransformPoint(corner).XY();
        min = first ? p : Vector2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = first ? p : Vector2{std::max(max.x, p.x), std::max(max.y, p.y)};
        first = false;
    }
    return Rect::MinMax(min, max);
}

Vector2 ScrollRect::ViewportUnitsPerContentUnit() const {
    const RectTransform* view = viewRect();
    const RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return Vector2::One();
    }
    const Transform* parent = moved->transform().parent();
    auto toView = [&](Vector3 local) {
        const Vector3 world = parent != nullptr ? parent->TransformPoint(local) : local;
        return view->transform().InverseTransformPoint(world).XY();
    };
    // Subtracting the image of the origin cancels the translation, so a parent shown at twice the
    // viewport's scale gives 2 on both axes.
    const Vector2 units = toView({1.0f, 1.0f, 0.0f}) - toView(Vector3::Zero());
    // Callers divide by the result, so a collapsed axis falls back to 1.
    return {std::fabs(units.x) > 1e-9f ? units.x : 1.0f, std::fabs(units.y) > 1e-9f ? units.y : 1.0f};
}

float ScrollRect::NormalizedPosition(Axis axis) const {
    const RectTransform* view = viewRect();
    if (view == nullptr || !content) {
        return 0.0f;
    }
    const Rect bounds = ContentBoundsInViewport();
    const Rect visible = view->rect();
    // Content 300 wide in a viewport 100 wide hides 200; starting 50 before the viewport's edge,
    // it stands at 50 / 200 = 0.25. For content smaller than the viewport, hidden is negative and
    // so is the offset while the content lies inside, which still gives 0 to 1.
    const float hidden = On(bounds.size(), axis) - On(visible.size(), axis);
    const float offset = On(visible.min(), axis) - On(bounds.min(), axis);
    // Equal sizes would divide by zero, so the answer is one end or the other.
    if (std::fabs(hidden) < 1e-4f) {
        return offset > 1e-4f ? 1.0f : 0.0f;
    }
    return offset / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, Axis axis) {
    const RectTransform* view = viewRect();
    RectTransform* moved = content.Get();
    if (view == nullptr || moved == nullptr) {
        return;
    }
    const Rect bounds = ContentBoundsInViewport();
    const Rect visible = view->rect();
    const float hidden = On(bounds.size(), axis) - On(visible.size(), axis);
    // At value 0.25 with 200 hidden, the content's start edge belongs 50 before the viewport's.
    // The value is not clamped here.
    const float wantedMin = On(visible.min(), axis) - value * hidden;
    const float offset = wantedMin - On(bounds.min(), axis);
    if (std::fabs(offset) < 1e-5f) {
        return;
    }
    Vector2 position = moved->anchoredPosition();
    // The offset is in viewport units but the anchored position is in the parent's, hence the
    // division.
    On(position, axis) += offset / On(ViewportUnitsPerContentUnit(), axis);
    moved->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (moved == nullptr) {
        return;
    }
    dragging_ = true;
    dragStartPointer_ = eventData.pressPosition; // the content follows the pointer from the press on
    dragStartContent_ = moved->anchoredPosition();
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    RectTransform* moved = content.Get();
    if (!dragging_ || moved == nullptr) {
        return;
    }
    // Screen pixels are world units under a screen canvas; turn the pointer's travel into the units
    // of the content's parent.
    const Transform* parent = moved->transform().parent();
    auto toParent = [parent](Vector2 screen) {
        const Vector3 world(screen, 0.0f);
        return parent != nullptr ? parent->InverseTransformPoint(world).XY() : world.XY();
    };
    const Vector2 travel = toParent(eventData.position) - toParent(dragStartPointer_);
    // Starting from the position at the beginning of the drag, not the current one, keeps earlier
    // clamping from adding up to a gap between pointer and content.
    Vector2 position = dragStartContent_;
    if (horizontal) {
        position.x += travel.x;
    }
    if (vertical) {
        position.y += travel.y;
    }
    moved->SetAnchoredPosition(position);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const bool enabled = axis == Axis::Horizontal ? horizontal : vertical;
        const float current = NormalizedPosition(axis);
        if (enabled && (current < 0.0f || current > 1.0f)) {
            SetNormalizedPosition(Mathf::Clamp01(current), axis);
        }
    }
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnEndDrag(const PointerEventData& /*eventData*/) {
    dragging_ = false;
}

} // namespace Engine::UI
