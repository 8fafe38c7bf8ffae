/*
 * Shows an effect object, starts one animation on it, preferring a banner over a clip, and
 * schedules its hiding.
 */
#include "location/battlescreen/AnimationDurationPair.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/animation/Animation.h"
#include "location/battlescreen/BannerAnimation.h"

namespace Game::Location::BattleScreen {

void AnimationDurationPair::Play() {
    Engine::GameObject* object = animation.Get();
    if (object == nullptr) {
        return;
    }
    // Without this, replaying a one-second effect after 0.6 seconds would hide it at 1.0 instead
    // of 1.6.
    pendingHide.Cancel();
    object->SetActive(true);
    if (auto* banner = object->GetComponentInChildren<BannerAnimation>()) {
        banner->Play();
    } else if (auto* clip = object->GetComponentInChildren<Engine::Animation>()) {
        clip->Play();
    }
    // The callback holds its own reference, not `this`, and tests it when it fires.
    pendingHide = Engine::DelayedCall(
        Duration,
        [target = animation] {
            if (target) {
                target->SetActive(false);
            }
        },
        Engine::TimeKind::Unscaled);
}

void AnimationDurationPair::Hide() {
    pendingHide.Cancel();
    if (Engine::GameObject* object = animation.Get()) {
        object->SetActive(false);
    }
}

} // namespace Game::Location::BattleScreen
