#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class AudioClip;
}

namespace Game::Services {

/// The sounds the game asks for, by the names of their recipes in content/audio, and the loading of
/// those recipes into the loadable resources of the running engine.
class GameSounds {
public:
    static constexpr const char* ButtonClick = "button_click";
    static constexpr const char* Merge = "merge";
    static constexpr const char* Spawn = "spawn";
    static constexpr const char* BattleStart = "battle_start";
    static constexpr const char* BattleWin = "battle_win";
    static constexpr const char* BattleDefeat = "battle_defeat";
    static constexpr const char* AttackSlash = "attack_melee";
    static constexpr const char* AttackBite = "attack_bite";
    static constexpr const char* AttackHeavy = "attack_heavy";
    static constexpr const char* AttackBow = "attack_bow";
    static constexpr const char* AttackCast = "attack_cast";
    static constexpr const char* ArrowHit = "projectile_hit";
    static constexpr const char* MagicHit = "magic_hit";
    static constexpr const char* LightningArc = "lightning_arc";
    static constexpr const char* SpellExplode = "spell_explode";
    static constexpr const char* SpellHeal = "spell_heal";
    static constexpr const char* SpellBackstab = "spell_backstab";
    static constexpr const char* SpellVampirism = "spell_vampirism";
    static constexpr const char* SpellDodge = "spell_dodge";
    static constexpr const char* MenuMusic = "music_menu";
    static constexpr const char* LocationMusic = "music_theme";
    static constexpr const char* Ambience = "ambience";

    /// Every name above.
    static std::vector<std::string_view> Names();

    /// The clip of that name among the loadable resources; nullptr (a silent sound) when there is none.
    static std::shared_ptr<const Engine::AudioClip> Get(std::string_view name);

    /// Reads every recipe of content/audio into the loadable resources of the current runtime; a runtime
    /// that has them already is left alone. Returns how many sounds there are.
    static int LoadShipped();

    /// Starts reading the recipes of content/audio on a worker thread; the next LoadShipped takes what it
    /// read (and writes what the reading logged there). Replaces a preload not taken yet.
    static void PreloadShipped();
    /// Waits for a preload not taken yet and drops it.
    static void DropPreload();
};

} // namespace Game::Services
