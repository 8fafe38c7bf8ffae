/*
 * Resolves the audio controller at injection and hands it the scene's clip on start; without a
 * controller nothing is played.
 */
#include "services/audio/SceneMusic.h"

#include "engine/di/Container.h"
#include "services/audio/AudioController.h"

namespace Game::Services {

void SceneMusic::Inject(Engine::DI::Container& container) {
    audio = container.TryResolve<AudioController>();
}

void SceneMusic::Start() {
    if (AudioController* controller = audio.Get()) {
        controller->PlayMusic(clip);
    }
}

} // namespace Game::Services
