/*
 * Works out what an element asks of a layout along one axis, and whether it takes part at all.
 * GetSizes starts from the content, either an enabled group or, failing that, an enabled text, and
 * then lets an enabled LayoutElement replace single values.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// A disabled element counts as absent, so neither its sizes nor its ignoreLayout flag has any
// effect.
const LayoutElement* ActiveElement(const RectTransform& rect) {
    const LayoutElement* element = rect.gameObject().GetComponent<LayoutElement>();
    return element != nullptr && element->enabled() ? element : nullptr;
}

} // namespace

bool LayoutUtility::TakesPartInLayout(const RectTransform& rect) {
    if (!rect.gameObject().activeInHierarchy()) {
        return false;
    }
    const LayoutElement* element = ActiveElement(rect);
    return element == nullptr || !element->ignoreLayout;
}

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, RectTransform::Axis axis) {
    const bool horizontal = axis == RectTransform::Axis::Horizontal;
    LayoutSizes sizes;
    const auto* group = rect.gameObject().GetComponent<HorizontalOrVerticalLayoutGroup>();
    if (group != nullptr && group->enabled()) {
        sizes = group->GetSizes(axis);
    } else if (const Text* text = rect.gameObject().GetComponent<Text>();
               text != nullptr && text->enabled()) {
        // A text sets no minimum, so min and flexible stay 0 unless an element gives them.
        sizes.preferred = horizontal ? text->preferredWidth() : text->preferredHeight();
    }
    if (const LayoutElement* element = ActiveElement(rect)) {
        const float min = horizontal ? element->minWidth : element->minHeight;
        const float preferred = horizontal ? element->preferredWidth : element->preferredHeight;
        const float flexible = horizontal ? element->flexibleWidth : element->flexibleHeight;
        if (min >= 0.0f) {
            sizes.min = min;
        }
        if (preferred >= 0.0f) {
            sizes.preferred = preferred;
        }
        if (flexible >= 0.0f) {
            sizes.flexible = flexible;
        }
    }
    // Keeps preferred from falling below min. If the content gives 40 and 60 and the element sets
    // just a minimum of 80, the result is 80 for both.
    sizes.preferred = std::max(sizes.min, sizes.preferred);
    return sizes;
}

} // namespace Engine::UI
