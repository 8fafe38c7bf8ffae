/*
 * Combines the canvas groups on an object and its ancestors by one upward walk, which the three
 * queries share. Each query passes a visitor that gathers its value and says whether to go on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/Transform.h"

namespace Engine::UI {

namespace {

/// Calls `visit` on each live group from `object` upwards until the chain ends or `visit` says stop.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit&& visit) {
    for (const Transform* current = &object.transform(); current != nullptr; current = current->parent()) {
        bool ended = false;
        for (const CanvasGroup* group : current->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // The chain ends only after the whole object is done, so all enabled groups on it
            // count, whichever of them ignores its parents.
            ended = ended || group->ignoreParentGroups;
        }
        if (ended) {
            return;
        }
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) {
        // Alpha 0.5 on a panel and 0.5 above it give 0.25, or 0.5 if the panel's group ignores its
        // parents.
        alpha *= group.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allows = true;
    ForEachGroup(object, [&allows](const CanvasGroup& group) {
        // Overwriting is enough: the walk stops at the first refusal, so no later group can turn
        // it back.
        allows = group.interactable;
        return allows;
    });
    return allows;
}

bool CanvasGroup::BlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

} // namespace Engine::UI
