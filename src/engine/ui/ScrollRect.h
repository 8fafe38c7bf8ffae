#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/input/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

/// A viewport that shows part of a larger content rectangle and lets the pointer drag the content.
/// The normalized position along an axis is 0 when the content's start edge (left, bottom) lines up
/// with the viewport's and 1 when its end edge does; dragging keeps it within [0, 1]. The content is
/// usually a child of the viewport (by default the scroll area's own rectangle).
class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = false;
    /// Raised with the normalized position whenever the content moves.
    Event<Vector2> onValueChanged;

    float horizontalNormalizedPosition() const { return NormalizedPosition(RectTransform::Axis::Horizontal); }
    void SetHorizontalNormalizedPosition(float value) {
        SetNormalizedPosition(value, RectTransform::Axis::Horizontal);
    }
    float verticalNormalizedPosition() const { return NormalizedPosition(RectTransform::Axis::Vertical); }
    void SetVerticalNormalizedPosition(float value) {
        SetNormalizedPosition(value, RectTransform::Axis::Vertical);
    }
    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }

    /// The content's rectangle in the viewport's own units.
    Rect ContentBoundsInViewport() const;
    RectTransform* viewRect() const;

    void OnBeginDrag(const PointerEventData& eventData) override;
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData& eventData) override;

private:
    float NormalizedPosition(RectTransform::Axis axis) const;
    void SetNormalizedPosition(float value, RectTransform::Axis axis);
    /// Viewport units per unit of the content's parent, along x.
    Vector2 ViewportUnitsPerContentUnit() const;

    Vector2 dragStartPointer_;
    Vector2 dragStartContent_;
    bool dragging_ = false;
};

} // namespace Engine::UI
