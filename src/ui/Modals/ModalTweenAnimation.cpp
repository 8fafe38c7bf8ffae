/*
 * Fades a canvas group and scales a panel when the object is enabled, and plays the reverse when
 * Hide is called. Both directions first kill the tweens on those two targets, so a hide that
 * interrupts the opening does not compete with it. Either target may be missing, and the other
 * still animates.
 */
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

// Windows open and close on real time, so they do in a paused or sped-up game too.
void ModalTweenAnimation::OnEnable() {
    KillTweens();
    if (Engine::UI::CanvasGroup* fade = group.Get()) {
        Engine::UI::DOFade(*fade, 1.0f, openDuration)
            .From(0.0f)
            .SetEase(Engine::Ease::OutQuad)
            .SetUpdate(true);
    }
    if (Engine::Transform* target = panel.Get()) {
        Engine::DOScale(*target, Engine::Vector3::One(), openDuration)
            .From(Engine::Vector3::One() * closedScale)
            .SetEase(openEase)
            .SetUpdate(true);
    }
}

float ModalTweenAnimation::Hide() {
    KillTweens();
    if (Engine::UI::CanvasGroup* fade = group.Get()) {
        // There is no From here, so hiding starts at the current alpha, even halfway through the
        // opening.
        Engine::UI::DOFade(*fade, 0.0f, hideDuration).SetEase(Engine::Ease::InQuad).SetUpdate(true);
    }
    if (Engine::Transform* target = panel.Get()) {
        Engine::DOScale(*target, Engine::Vector3::One() * closedScale, hideDuration)
            .SetEase(hideEase)
            .SetUpdate(true);
    }
    // Returned at once while the tweens still run, and also when neither target is set.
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
