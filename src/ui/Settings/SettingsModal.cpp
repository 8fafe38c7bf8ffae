/*
 * Fills the settings window and ties its two toggles to the audio controller's stored switches.
 * Inject must come before Start, which binds the toggles only if a controller was found, and
 * writes the version label either way. The listeners made by Bind stay until OnDestroy removes
 * them by their tokens. Links and the build number are trimmed of blanks before use.
 */
#include "ui/Settings/SettingsModal.h"

#include "engine/core/Resources.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "reactive/ReactivePlayerPrefBool.h"
#include "services/audio/AudioController.h"
#include "ui/Widgets/Switch.h"

#include <fmt/format.h>
#include <string_view>

namespace Game::UI {

namespace {

// The result points into `text`, so the caller must keep that string alive. For "  42\n" first is
// 2 and last is 3, giving the two characters "42"; text of blanks alone gives an empty view.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

} // namespace

std::string SettingsModal::VersionText() {
    const std::shared_ptr<const std::string> buildNumber =
        Engine::Resources::Load<const std::string>(BuildNumberResource);
    // `build` may view the loaded string, which buildNumber keeps alive until the formatting is
    // done. The "?" stands for a missing resource only; a blank one gives empty parentheses.
    const std::string_view build = buildNumber ? Trimmed(*buildNumber) : std::string_view("?");
    return fmt::format("{0} ({1})", Engine::Application::version(), build);
}

void SettingsModal::Inject(Engine::DI::Container& container) {
    audioController = container.TryResolve<Services::AudioController>();
}

void SettingsModal::Start() {
    Services::AudioController* audio = audioController.Get();
    Engine::UI::Toggle* music = musicToggle.Get();
    if (music != nullptr && audio != nullptr) {
        musicToken = Bind(*music, audio->IsMusicEnabled());
    }
    Engine::UI::Toggle* sound = soundToggle.Get();
    if (sound != nullptr && audio != nullptr) {
        soundToken = Bind(*sound, audio->IsSoundEnabled());
    }
    if (Engine::UI::Text* label = version.Get()) {
        label->text = VersionText();
    }
}

void SettingsModal::OnDestroy() {
    if (Engine::UI::Toggle* toggle = musicToggle.Get()) {
        toggle->onValueChanged.RemoveListener(musicToken);
    }
    if (Engine::UI::Toggle* toggle = soundToggle.Get()) {
        toggle->onValueChanged.RemoveListener(soundToken);
    }
}

Engine::ListenerToken SettingsModal::Bind(Engine::UI::Toggle& toggle, PlayerSwitch& value) {
    // Set without notifying, so showing the stored value does not count as a change by the player.
    toggle.SetIsOnWithoutNotify(value.Get());
    if (UI::Switch* look = toggle.GetComponent<UI::Switch>()) {
        look->ShowInstant(value.Get()); // it showed the toggle's value from before
    }
    // The listener captures `value` by reference, so the switch must outlive the listener.
    return toggle.onValueChanged.AddListener([&value](const bool& isOn) { value.SetValue(isOn); });
}

void SettingsModal::DiscordClick() {
    OpenLink(discordURL);
}

void SettingsModal::TelegramClick() {
    OpenLink(telegramURL);
}

void SettingsModal::OpenLink(const std::string& url) {
    const std::string_view address = Trimmed(url);
    // A link left empty or blank makes its button do nothing.
    if (address.empty()) {
        return;
    }
    Engine::Application::OpenURL(address);
}

} // namespace Game::UI
