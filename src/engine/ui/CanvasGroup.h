#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {

/// Opacity and input of a whole subtree: the alphas of the groups on an element and above it multiply,
/// and any of them can switch off interaction or let the pointer through. A group with
/// `ignoreParentGroups` ends the chain. Disabled groups count for nothing.
class CanvasGroup final : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The product of the alphas of the groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    /// False when a group on `object` or above it is not interactable.
    static bool AllowsInteraction(const GameObject& object);
    /// False when a group on `object` or above it lets the pointer through.
    static bool BlocksRaycasts(const GameObject& object);
};

} // namespace Engine::UI
