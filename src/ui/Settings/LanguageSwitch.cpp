#include "ui/Settings/LanguageSwitch.h"

#include "engine/ui/Toggle.h"
#include "localization/Localizator.h"

#include <optional>
#include <vector>

namespace Game::UI {

using Localization::Localizator;

namespace {

/// The language the texts are shown in: the current one, or the first of the tables (the fallback) when the
/// tables lack it (a German device).
std::optional<Localization::Language> ShownLanguage() {
    const std::vector<Localization::Language> languages = Localizator::Languages();
    if (languages.empty()) {
        return std::nullopt;
    }
    const int index = Localizator::LanguageIndex();
    return index >= 0 ? languages[static_cast<std::size_t>(index)] : languages.front();
}

} // namespace

void LanguageSwitch::Show() {
    const std::optional<Localization::Language> current = ShownLanguage();
    for (const Choice& choice : choices) {
        if (Engine::UI::Toggle* toggle = choice.toggle.Get()) {
            toggle->SetIsOnWithoutNotify(choice.language == current);
        }
    }
}

void LanguageSwitch::Start() {
    tokens.clear();
    for (const Choice& choice : choices) {
        Engine::UI::Toggle* toggle = choice.toggle.Get();
        const Localization::Language language = choice.language;
        tokens.push_back(toggle == nullptr
                             ? Engine::ListenerToken{}
                             : toggle->onValueChanged.AddListener(
                                   [this, language](const bool& isOn) { OnToggled(language, isOn); }));
    }
    Show();
}

void LanguageSwitch::OnEnable() {
    follower.Follow([this] { Show(); });
    Show();
}

void LanguageSwitch::OnDisable() {
    follower.Stop();
}

void LanguageSwitch::OnDestroy() {
    for (std::size_t i = 0; i < tokens.size() && i < choices.size(); ++i) {
        if (Engine::UI::Toggle* toggle = choices[i].toggle.Get()) {
            toggle->onValueChanged.RemoveListener(tokens[i]);
        }
    }
    tokens.clear();
}

void LanguageSwitch::OnToggled(Localization::Language language, bool isOn) {
    if (isOn && language != ShownLanguage()) {
        Localizator::SetLanguage(language); // the follower shows the new choice
        return;
    }
    Show(); // the current language stays on
}

} // namespace Game::UI
