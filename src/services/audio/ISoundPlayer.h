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
    /// A sound of the game world; a null clip plays nothing.
    virtual void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) = 0;
    /// A sound of the interface (a button's click): heard like the others, and also while the game world
    /// is paused. A player that makes no such difference plays it as any other sound.
    virtual void PlayInterfaceSound(const std::shared_ptr<const Engine::AudioClip>& clip) { PlaySound(clip); }
};

} // namespace Game::Services
