/*
 * Looks up the menu's words in a small constant table.
 */
#include "menu/MenuTexts.h"

#include <array>
#include <utility>

namespace Game::Menu {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> English{{
    {"level", "Level {0}"},
    {"health", "Health"},
    {"armor", "Armor"},
    {"attackrate", "Attack speed"},
    {"abilitycooldown", "Ability speed"},
    {"attack", "Attack"},
}};

} // namespace

// Keys match exactly, including case. The placeholder is not filled here: "level" returns "Level
// {0}" as it stands.
std::string MenuTexts::Get(std::string_view key) {
    for (const auto& [id, text] : English) {
        if (id == key) {
            return std::string(text);
        }
    }
    return std::string(key);
}

} // namespace Game::Menu
