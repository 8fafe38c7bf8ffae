#pragma once

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Game::Merge {

/// Plays the board's one-shot sounds; the game's audio controller provides it.
class IMergeSoundPlayer {
public:
    virtual ~IMergeSoundPlayer() = default;
    virtual void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) = 0;
};

} // namespace Game::Merge
