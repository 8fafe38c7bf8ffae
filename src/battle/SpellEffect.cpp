/*
 * Plays an optional sound, schedules its own removal and jumps to the target; Inject has to run
 * first, since without a sound player the effect stays silent.
 */
#include "battle/SpellEffect.h"

#include "engine/di/Container.h"
#include "services/audio/ISoundPlayer.h"

namespace Game::Battle {

void SpellEffect::Inject(Engine::DI::Container& container) {
    sounds = container.TryResolve<Services::ISoundPlayer>();
}

void SpellEffect::MakeSpellEffect(const Engine::Transform& target) {
    if (effectSound && sounds != nullptr) {
        sounds->PlaySound(effectSound);
    }
    Engine::Destroy(&gameObject(), effectLifetime);
    transform().SetPosition(target.position());
}

} // namespace Game::Battle
