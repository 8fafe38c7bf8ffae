/*
 * Builds a two-state controller whose upgrade clip is given only an event at time 0; that event
 * leads to OnUpgradeAnimation, where tweens do the visible motion.
 */
#include "menu/MenuUpgradeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/animation/AnimationEventRegistry.h"
#include "engine/core/animation/AnimatorController.h"
#include "engine/tween/TransformTweens.h"
#include "menu/MenuUpgradesView.h"

namespace Game::Menu {

std::shared_ptr<Engine::AnimatorController> MenuUpgradeAnimation::CreateController() {
    auto controller = std::make_shared<Engine::AnimatorController>("MenuUpgrades");
    controller->AddState("Idle");
    auto clip = std::make_shared<Engine::AnimationClip>();
    clip->name = MenuUpgradesView::UpgradeState;
    // The same constant sets the tween's duration, so clip and bounce stay equally long.
    clip->length = PunchDuration;
    clip->events.push_back({0.0f, EventName});
    controller->AddState(MenuUpgradesView::UpgradeState, clip).AddTransition("Idle").AfterExitTime(1.0f);
    return controller;
}

void MenuUpgradeAnimation::Awake() {
    // Must use the name stored in the clip's event, or the handler would not be found.
    Engine::AnimationEventRegistry::Register<MenuUpgradeAnimation>(EventName,
                                                                   &MenuUpgradeAnimation::OnUpgradeAnimation);
}

void MenuUpgradeAnimation::OnUpgradeAnimation() {
    for (const Engine::Ref<Engine::Transform>& target : targets) {
        if (Engine::Transform* moved = target.Get()) {
            // Finishes a bounce still running, so the new one starts from the resting scale
            // instead of a half-way one.
            Engine::DOComplete(*moved);
            Engine::DOPunchScale(*moved, Engine::Vector3::One() * PunchScale, PunchDuration)
                .SetUpdate(true)
                .SetLink(moved->gameObject());
        }
    }
}

} // namespace Game::Menu
