#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace Engine::UI {
class Text;
class Toggle;
} // namespace Engine::UI
namespace Game::Reactive {
class ReactivePlayerPrefBool;
}
namespace Game::Services {
class AudioController;
}

namespace Game::UI {

/// The content of the settings window: the music and sound switches of the audio controller (a change
/// is heard at once and kept in the player preferences), the game's version and build, and links to the
/// player communities. Without an audio controller in the scope the switches stay as they are.
class SettingsModal : public Engine::Component {
public:
    /// Text resource that holds the build number.
    static constexpr const char* BuildNumberResource = "BuildNumber";

    // URLs
    std::string discordURL;
    std::string telegramURL;

    Engine::Ref<Engine::UI::Text> version;

    // Toggles
    Engine::Ref<Engine::UI::Toggle> musicToggle;
    Engine::Ref<Engine::UI::Toggle> soundToggle;

    /// "<version> (<build number>)", the build number "?" when the resource is missing.
    static std::string VersionText();

    void DiscordClick();
    void TelegramClick();

    void Inject(Engine::DI::Container& container) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using PlayerSwitch = Reactive::ReactivePlayerPrefBool;

    /// Shows `value` on `toggle` and writes every change of the toggle back; the token removes that.
    static Engine::ListenerToken Bind(Engine::UI::Toggle& toggle, PlayerSwitch& value);
    static void OpenLink(const std::string& url);

    Engine::Ref<Services::AudioController> audioController;
    Engine::ListenerToken musicToken;
    Engine::ListenerToken soundToken;
};

} // namespace Game::UI
