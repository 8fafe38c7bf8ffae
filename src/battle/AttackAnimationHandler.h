#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Battle {

/// Sits on the animated model and reports the hit frame of the attack clip, where the blow lands.
class AttackAnimationHandler : public Engine::Component {
public:
    static constexpr const char* EventName = "AttackOccurredEventHandle";

    /// Called by the clip's event at the hit frame.
    void AttackOccurredEventHandle() { onAttackOccurred.Invoke(); }
    Engine::Event<>& OnAttackOccurred() { return onAttackOccurred; }

    /// Lets animation events reach the handler by name; repeating it changes nothing.
    static void RegisterEventHandler();

protected:
    void Awake() override { RegisterEventHandler(); }

private:
    Engine::Event<> onAttackOccurred;
};

} // namespace Game::Battle
