#include "ui/Widgets/ScaleOnEnable.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Game::UI {

void ScaleOnEnable::Awake() {
    savedScale = transform().localScale();
}

void ScaleOnEnable::OnEnable() {
    tween.Kill();
    transform().SetLocalScale(savedScale * scaleFromFactor);
    tween = Engine::DOScale(transform(), savedScale, duration).SetEase(easing).SetUpdate(true);
}

void ScaleOnEnable::OnDisable() {
    // The next activation starts from the same size again.
    tween.Kill();
    transform().SetLocalScale(savedScale);
}

} // namespace Game::UI
