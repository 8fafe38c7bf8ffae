/*
 * Restarts the entrance from its first values on each call, running scale and fade side by side.
 */
#include "location/battlescreen/BannerAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"

namespace Game::Location::BattleScreen {

void BannerAnimation::Play() {
    Engine::Transform& target = transform();
    // Earlier tweens must end before the reset, or they would keep writing the scale alongside the
    // new one.
    Engine::DOKill(target);
    target.SetLocalScale({fromScale, fromScale, 1.0f});
    Engine::DOScale(target, Engine::Vector3{1.0f, 1.0f, 1.0f}, duration).SetEase(ease).SetUpdate(true);
    if (auto* group = GetComponent<Engine::UI::CanvasGroup>()) {
        Engine::Tween::Kill(group);
        group->alpha = 0.0f;
        Engine::UI::DOFade(*group, 1.0f, duration).SetUpdate(true);
    }
}

} // namespace Game::Location::BattleScreen
