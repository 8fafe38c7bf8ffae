/*
 * Remembers the model's scale on waking and tweens it towards a multiple of that scale; without a
 * model nothing happens.
 */
#include "battle/effects/EntityGiantViewController.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"

namespace Game::Battle {

void EntityGiantViewController::Awake() {
    if (!rotatableTransform) {
        rotatableTransform = transform().Find(ModelChildName);
    }
    if (Engine::Transform* model = rotatableTransform.Get()) {
        cachedLocalScale = model->localScale();
    }
}

void EntityGiantViewController::SetParams(float entitySizeMultiplier) {
    Engine::Transform* model = rotatableTransform.Get();
    if (model == nullptr) {
        return;
    }
    // Scales from the cached size, so repeated calls don't compound: 1.5 set twice stays 1.5 times
    // the original.
    Engine::DOScale(*model, cachedLocalScale * entitySizeMultiplier, GrowDuration)
        .SetLink(model->gameObject());
}

} // namespace Game::Battle
