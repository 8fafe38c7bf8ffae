#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInputs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

namespace {

/// Keeps what the layout of `object` may read besides rectangles: its groups, fitters and elements, and
/// its texts when a fitter on it or a group above it asks for their size.
void Record(const GameObject& object, bool parentHasGroup, LayoutInputs& inputs) {
    const auto fitters = object.GetComponents<ContentSizeFitter>();
    for (const ContentSizeFitter* fitter : fitters) {
        inputs.Add(*fitter);
    }
    for (const HorizontalOrVerticalLayoutGroup* group :
         object.GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        inputs.Add(*group);
    }
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        inputs.Add(*element);
    }
    if (parentHasGroup || !fitters.empty()) {
        for (const Text* text : object.GetComponents<Text>()) {
            inputs.Add(*text);
        }
    }
}

/// Below the root of the walk every parent is active (the walk stops at inactive objects), so an object is
/// active in the hierarchy exactly when it is active itself.
bool Visits(const GameObject& object, bool isRoot) {
    return isRoot ? object.activeInHierarchy() : object.activeSelf();
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root, nullptr);
}

void LayoutRebuilder::RebuildCanvas(RectTransform& root, LayoutInputs& inputs) {
    Rebuild(root, &inputs);
}

void LayoutRebuilder::Rebuild(RectTransform& root, LayoutInputs* inputs) {
    FitSizes(root.transform(), true, false, inputs);
    ArrangeAndSync(root.transform(), true);
}

void LayoutRebuilder::FitSizes(Transform& node, bool isRoot, bool parentHasGroup, LayoutInputs* inputs) {
    GameObject& object = node.gameObject();
    if (!Visits(object, isRoot)) {
        return;
    }
    if (inputs != nullptr) {
        Record(object, parentHasGroup, *inputs);
    }
    const bool hasGroup = object.GetComponent<HorizontalOrVerticalLayoutGroup>() != nullptr;
    for (Transform* child : node.children()) {
        FitSizes(*child, false, hasGroup, inputs);
    }
    for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>()) {
        if (fitter->enabled()) {
            fitter->SetLayout();
        }
    }
}

// Below the root of the pass, a rectangle's parents were brought in line when the walk passed them and
// nothing of theirs changed since (groups move only their children), so each rectangle syncs only itself.
void LayoutRebuilder::ArrangeAndSync(Transform& node, bool isRoot) {
    GameObject& object = node.gameObject();
    if (!Visits(object, isRoot)) {
        return;
    }
    if (const RectTransform* rect = object.GetComponent<RectTransform>()) {
        if (isRoot) {
            rect->ForceUpdateRectTransforms();
        } else {
            rect->Sync();
        }
    }
    for (HorizontalOrVerticalLayoutGroup* group : object.GetComponents<HorizontalOrVerticalLayoutGroup>()) {
        if (group->enabled()) {
            group->SetLayout();
        }
    }
    for (Transform* child : node.children()) {
        ArrangeAndSync(*child, false);
    }
}

} // namespace Engine::UI
