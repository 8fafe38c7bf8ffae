/*
 * Sets the object's rectangle to its minimum or preferred layout size on each constrained axis,
 * and does nothing without a RectTransform.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

void ContentSizeFitter::SetLayout() {
    RectTransform* rect = gameObject().GetComponent<RectTransform>();
    if (rect == nullptr) {
        return;
    }
    auto fit = [rect](FitMode mode, RectTransform::Axis axis) {
        if (mode == FitMode::Unconstrained) {
            return;
        }
        const LayoutSizes sizes = LayoutUtility::GetSizes(*rect, axis);
        rect->SetSizeWithCurrentAnchors(axis, mode == FitMode::MinSize ? sizes.min : sizes.preferred);
    };
    // Width goes first, so the vertical sizes are asked for when the new width is already in
    // place.
    fit(horizontalFit, RectTransform::Axis::Horizontal);
    fit(verticalFit, RectTransform::Axis::Vertical);
}

} // namespace Engine::UI
