#include "battle/SpellEffect.h"

namespace Game::Battle {

void SpellEffect::MakeSpellEffect(const Engine::Transform& target) {
    Engine::Destroy(&gameObject(), effectLifetime);
    transform().SetPosition(target.position());
}

} // namespace Game::Battle
