#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Engine {
class AudioClip;
}
namespace Game::Services {
class ISoundPlayer;
}

namespace Game::Battle {

/// A short-lived visual of abilities, life steal and dodging, with its sound: placed at its target once,
/// then gone.
class SpellEffect : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

    /// Plays the sound, moves to the target's position (without following it) and removes itself after its
    /// lifetime.
    void MakeSpellEffect(const Engine::Transform& target);

    float effectLifetime = 1.0f;
    /// May be empty.
    std::shared_ptr<const Engine::AudioClip> effectSound;

private:
    Services::ISoundPlayer* sounds = nullptr;
};

} // namespace Game::Battle
