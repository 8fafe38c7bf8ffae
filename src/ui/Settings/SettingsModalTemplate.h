#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "localization/Language.h"

#include <string>

namespace Game::UI {

class ModalsInfo;

/// The settings window as a modal template ("SettingsModal"): a panel over a dimmed screen with the title,
/// a close button, the music and sound switches, the language buttons, the version, and a button per
/// community link that is set. A tap on the dimmed screen closes it too.
class SettingsModalTemplate {
public:
    static constexpr const char* Name = "SettingsModal";
    /// Objects a test or the player bot finds the controls by.
    static constexpr const char* MusicToggleName = "MusicToggle";
    static constexpr const char* SoundToggleName = "SoundToggle";
    static constexpr const char* CloseButtonName = "CloseButton";
    /// The object of the LanguageSwitch; its buttons are named by LanguageButtonName.
    static constexpr const char* LanguageSwitchName = "LanguageSwitch";
    /// "Language<name>": "LanguageEnglish", "LanguageRussian".
    static std::string LanguageButtonName(Localization::Language language);

    struct Looks {
        std::string discordURL;  ///< No link button when empty.
        std::string telegramURL; ///< No link button when empty.
        Engine::Vector2 panelSize{860.0f, 1110.0f};
        float titleFontSize = 80.0f;
        float rowFontSize = 60.0f;
        float versionFontSize = 40.0f;
        Engine::Color dim = Engine::Color::FromRgb(0x000000, 170);
        Engine::Color rowText = Engine::Color::FromRgb(0xFFFFFF);
        Engine::Color versionText = Engine::Color::FromRgb(0xB8C0D0);
        Engine::Color linkButton = Engine::Color::FromRgb(0x5865F2);
        Engine::Color languageOff = Engine::Color::FromRgb(0x4A5268);
        Engine::Color languageOn = Engine::Color::FromRgb(0x3FBF4F);
    };

    /// Registers the template with the current runtime.
    static void Register(const Looks& looks);
    static void Register() { Register(Looks{}); }

    /// Registers the template and lists it in `modals` (in place of one listed before), so that the
    /// window opens by its content class, SettingsModal.
    static void AddTo(ModalsInfo& modals, const Looks& looks);
    static void AddTo(ModalsInfo& modals) { AddTo(modals, Looks{}); }
};

} // namespace Game::UI
