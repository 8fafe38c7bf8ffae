/*
 * Binds the event name used by attack clips to the handler's member function in the engine's
 * animation event registry.
 */
#include "battle/AttackAnimationHandler.h"

#include "engine/core/animation/AnimationEventRegistry.h"

namespace Game::Battle {

void AttackAnimationHandler::RegisterEventHandler() {
    Engine::AnimationEventRegistry::Register<AttackAnimationHandler>(
        EventName, &AttackAnimationHandler::AttackOccurredEventHandle);
}

} // namespace Game::Battle
