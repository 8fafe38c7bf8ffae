#pragma once

namespace Game::Services {

/// Holds the sounds of the game world while the game is paused. A pause stops the world's one-shot sounds
/// that still ring (blows, hits, spells, banners' fanfares) and keeps new ones from starting until the game
/// goes on; the sounds of the interface, the music and the ambience go on all the while.
class IWorldSounds {
public:
    virtual ~IWorldSounds() = default;
    virtual void PauseWorldSounds() = 0;
    virtual void ResumeWorldSounds() = 0;
    virtual bool AreWorldSoundsPaused() const = 0;
};

} // namespace Game::Services
