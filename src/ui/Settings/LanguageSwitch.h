#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "localization/Language.h"
#include "localization/LanguageFollower.h"

#include <vector>

namespace Engine::UI {
class Toggle;
}

namespace Game::UI {

/// The language choice of the settings window: one toggle per language, the one of the current language
/// on. Switching another one on chooses its language at once (kept in the player preferences, every
/// translated text follows); the current one cannot be switched off. Follows changes made elsewhere too.
class LanguageSwitch : public Engine::Component {
public:
    struct Choice {
        Localization::Language language = Localization::Language::English;
        Engine::Ref<Engine::UI::Toggle> toggle;
    };

    std::vector<Choice> choices;

    /// Every toggle on or off as the current language says, without raising their events.
    void Show();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnToggled(Localization::Language language, bool isOn);

    std::vector<Engine::ListenerToken> tokens; ///< One per choice, in order, once listening.
    Localization::LanguageFollower follower;
};

} // namespace Game::UI
