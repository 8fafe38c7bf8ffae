#pragma once

#include <string>
#include <string_view>

namespace Game::Menu {

/// The player-facing words of the menu, by key ("level", "health", "armor", "attackrate",
/// "abilitycooldown", "attack"): the one place the menu's texts come from, so that they can be routed
/// through the translation table. An unknown key is given back as it is.
class MenuTexts {
public:
    static std::string Get(std::string_view key);
};

} // namespace Game::Menu
