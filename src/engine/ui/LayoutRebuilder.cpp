#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace Engine::UI {

namespace {

void FitSizes(Transform& node) {
    if (!node.gameObject().activeInHierarchy()) {
        return;
    }
    for (Transform* child : node.children()) {
        FitSizes(*child);
    }
    for (ContentSizeFitter* fitter : node.gameObject().GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) {
            fitter->SetLayout();
        }
    }
}

void ArrangeAndSync(Transform& node) {
    if (!node.gameObject().activeInHierarchy()) {
        return;
    }
    if (const RectTransform* rect = node.gameObject().GetComponent<RectTransform>()) {
        rect->ForceUpdateRectTransforms();
    }
    for (HorizontalOrVerticalLayoutGroup* group :
         node.gameObject().GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (group->enabled()) {
            group->SetLayout();
        }
    }
    for (Transform* child : node.children()) {
        ArrangeAndSync(*child);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    FitSizes(root.transform());
    ArrangeAndSync(root.transform());
}

} // namespace Engine::UI
