#include "ui/Modals/ModalTweenAnimation.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Game::UI {

void ModalTweenAnimation::Awake() {
    if (!group) {
        group = GetComponent<Engine::UI::CanvasGroup>();
    }
}

void ModalTweenAnimation::OnEnable() {
    KillTweens();
    if (Engine::UI::CanvasGroup* fade = group.Get()) {
        Engine::UI::DOFade(*fade, 1.0f, openDuration).From(0.0f).SetEase(Engine::Ease::OutQuad);
    }
    if (Engine::Transform* target = panel.Get()) {
        Engine::DOScale(*target, Engine::Vector3::One(), openDuration)
            .From(Engine::Vector3::One() * closedScale)
            .SetEase(openEase);
    }
}

float ModalTweenAnimation::Hide() {
    KillTweens();
    if (Engine::UI::CanvasGroup* fade = group.Get()) {
        Engine::UI::DOFade(*fade, 0.0f, hideDuration).SetEase(Engine::Ease::InQuad);
    }
    if (Engine::Transform* target = panel.Get()) {
        Engine::DOScale(*target, Engine::Vector3::One() * closedScale, hideDuration).SetEase(hideEase);
    }
    return hideDuration;
}

void ModalTweenAnimation::KillTweens() {
    if (Engine::UI::CanvasGroup* fade = group.Get()) {
        Engine::Tween::Kill(fade);
    }
    if (Engine::Transform* target = panel.Get()) {
        Engine::DOKill(*target);
    }
}

} // namespace Game::UI
