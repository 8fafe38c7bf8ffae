#pragma once

#include "engine/core/Component.h"

namespace Game::Battle {

/// A short-lived visual of abilities, life steal and dodging: placed at its target once, then gone.
class SpellEffect : public Engine::Component {
public:
    /// Moves to the target's position (without following it) and removes itself after its lifetime.
    void MakeSpellEffect(const Engine::Transform& target);

    float effectLifetime = 1.0f;
};

} // namespace Game::Battle
