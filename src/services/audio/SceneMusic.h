#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

namespace Engine {
class AudioClip;
}

namespace Game::Services {

class AudioController;

/// The music of a scene: once the scene runs, the audio controller loops `clip` and lets the music of the
/// scene before fade out. The same music in the next scene goes on without a break.
class SceneMusic : public Engine::Component {
public:
    std::shared_ptr<const Engine::AudioClip> clip;

    void Inject(Engine::DI::Container& container) override;

protected:
    void Start() override;

private:
    Engine::Ref<AudioController> audio;
};

} // namespace Game::Services
