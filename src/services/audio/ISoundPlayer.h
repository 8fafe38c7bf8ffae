#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Game::Services {

/// Plays the game's one-shot sounds (merges, clicks, blows, banners) through the sound group of the mixer,
/// so the player's sound switch applies. The audio controller of the run-wide scope provides it; code that
/// finds none in its scope stays silent.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    /// A null clip plays nothing.
    virtual void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) = 0;
};

} // namespace Game::Services
