#pragma once

namespace Game::Services {

/// The designer's audio set-up, as templates: "AudioController" (the mixer with its "Sound" and "Music"
/// groups and the four snapshots of the switches, the ambience that loops for the whole run, the voice
/// limits) and "GlobalAudioSource", the source every pooled voice is copied from.
class AudioTemplates {
public:
    static constexpr const char* AudioControllerTemplate = "AudioController";
    static constexpr const char* GlobalAudioSourceTemplate = "GlobalAudioSource";

    /// Registers both templates with the current runtime. The sounds are looked up among the loadable
    /// resources when a copy is made, so GameSounds::LoadShipped comes first.
    static void RegisterAll();
};

} // namespace Game::Services
