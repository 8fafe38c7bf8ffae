#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/animation/Animator.h"

namespace Game::Battle {

/// The visual of a shield: plays its appear and disappear animations when it has an animator.
class EntityShieldAnimatorViewController : public Engine::Component {
public:
    static constexpr const char* AppearTrigger = "Appear";
    static constexpr const char* DisappearTrigger = "Disappear";

    void Appear() {
        if (Engine::Animator* body = animator.Get()) {
            body->SetTrigger(AppearTrigger);
        }
    }
    void Disappear() {
        if (Engine::Animator* body = animator.Get()) {
            body->SetTrigger(DisappearTrigger);
        }
    }

    Engine::Ref<Engine::Animator> animator;
};

} // namespace Game::Battle
