#pragma once

namespace Game::UI {

/// Every text the settings window shows, in one place for the translations to come.
struct SettingsTexts {
    static constexpr const char* Title = "Settings";
    static constexpr const char* Music = "Music";
    static constexpr const char* Sound = "Sound";
    static constexpr const char* Version = "Version";
    static constexpr const char* Discord = "Discord";
    static constexpr const char* Telegram = "Telegram";
};

} // namespace Game::UI
