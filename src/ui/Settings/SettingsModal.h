#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/Settings/AudioSwitches.h"

#include <string>

namespace Engine::UI {
class Text;
class Toggle;
} // namespace Engine::UI

namespace Game::UI {

/// The content of the settings window: the music and sound switches, the game's version and build, and
/// links to the player communities.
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

    const AudioSwitches& Switches() const { return audioSwitches; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    using Switch = Reactive::ReactivePlayerPrefBool;

    /// Shows `value` on `toggle` and writes every change of the toggle back; the token removes that.
    static Engine::ListenerToken Bind(Engine::UI::Toggle& toggle, Switch& value);
    static void OpenLink(const std::string& url);

    AudioSwitches audioSwitches;
    Engine::ListenerToken musicToken;
    Engine::ListenerToken soundToken;
};

} // namespace Game::UI
