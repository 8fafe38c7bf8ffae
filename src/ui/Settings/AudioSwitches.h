#pragma once

#include "reactive/ReactivePlayerPrefBool.h"

namespace Game::UI {

/// The player's two sound switches as the settings window edits them: the player preferences
/// "AudioController::Sound" and "AudioController::Music", which the audio controller reads under the
/// same keys (both on until the player changes them).
class AudioSwitches {
public:
    static constexpr const char* SoundKey = "AudioController::Sound";
    static constexpr const char* MusicKey = "AudioController::Music";
    static constexpr bool SoundEnabledInitial = true;
    static constexpr bool MusicEnabledInitial = true;

    Reactive::ReactivePlayerPrefBool IsSoundEnabled{SoundKey, SoundEnabledInitial};
    Reactive::ReactivePlayerPrefBool IsMusicEnabled{MusicKey, MusicEnabledInitial};
};

} // namespace Game::UI
