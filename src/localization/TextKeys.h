#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace Game::Localization {

/// Every key the code asks the translation tables for. Code names keys only through these constants
/// (never as literals at the call), so the content check knows each of them and reports a key that a
/// table lacks. A key is written in full, once, in this file; All() lists every one.
///
/// Names: lower case, the screen or area first, words joined by '_' ("tiles.choose_title"); the keys the
/// menu's tables name ("level", "health") stay as they are.
namespace TextKeys {

// ---- languages ---------------------------------------------------------------------------------------
/// The name of each language in that language ("English", "Русский").
inline constexpr std::string_view LanguageName = "language.name";

// ---- menu: the player level and the stat names of the global upgrades ---------------------------------
/// "Level {0}".
inline constexpr std::string_view Level = "level";
inline constexpr std::string_view Health = "health";
inline constexpr std::string_view Armor = "armor";
inline constexpr std::string_view AttackRate = "attackrate";
inline constexpr std::string_view AbilityCooldown = "abilitycooldown";
inline constexpr std::string_view Attack = "attack";

// ---- menu: the tabs and the fight tab ---------------------------------------------------------------------
/// "Location {0}" with the location's number.
inline constexpr std::string_view MenuLocation = "menu.location";
inline constexpr std::string_view MenuPlayButton = "menu.play_button";
inline constexpr std::string_view MenuFightTab = "menu.fight_tab";
/// The upgrades tab's name and title.
inline constexpr std::string_view MenuUpgrades = "menu.upgrades";

// ---- tile choice --------------------------------------------------------------------------------------
inline constexpr std::string_view TilesChooseTitle = "tiles.choose_title";
inline constexpr std::string_view TilesChooseButton = "tiles.choose_button";

/// A key of one member of an enumeration, by the member's text form.
struct NamedKey {
    std::string_view name;
    std::string_view key;
};

/// The card title of each buff kind (by its table name); "None" is a plain tile.
inline constexpr std::array<NamedKey, 16> BuffNames{{
    {"None", "buff.none.name"},
    {"Attack", "buff.attack.name"},
    {"HitPoints", "buff.hit_points.name"},
    {"DoubleAttack", "buff.double_attack.name"},
    {"Vampirism", "buff.vampirism.name"},
    {"Armor", "buff.armor.name"},
    {"Dodge", "buff.dodge.name"},
    {"AttackSpeed", "buff.attack_speed.name"},
    {"CastSpeed", "buff.cast_speed.name"},
    {"Shield", "buff.shield.name"},
    {"RicochetOrSplash", "buff.ricochet_or_splash.name"},
    {"Crit", "buff.crit.name"},
    {"Berserk", "buff.berserk.name"},
    {"Splash", "buff.splash.name"},
    {"ChainLightning", "buff.chain_lightning.name"},
    {"Giant", "buff.giant.name"},
}};

// ---- unit limits --------------------------------------------------------------------------------------
/// The label of a limit at its top level.
inline constexpr std::string_view LimitsMax = "limits.max";
/// The hint when the top level is reached.
inline constexpr std::string_view LimitsMaxLevel = "limits.max_level";

// ---- settings window -----------------------------------------------------------------------------------
inline constexpr std::string_view SettingsTitle = "settings.title";
inline constexpr std::string_view SettingsMusic = "settings.music";
inline constexpr std::string_view SettingsSound = "settings.sound";
inline constexpr std::string_view SettingsLanguage = "settings.language";
/// The caption before the version and build number.
inline constexpr std::string_view SettingsVersion = "settings.version";
/// The community link buttons.
inline constexpr std::string_view SettingsDiscord = "settings.discord";
inline constexpr std::string_view SettingsTelegram = "settings.telegram";

// ---- tutorial -------------------------------------------------------------------------------------------
/// Next to the pointer over the spawn button.
inline constexpr std::string_view TutorialSpawnHint = "tutorial.spawn_hint";
/// The bubble over the board while two units wait to be merged.
inline constexpr std::string_view TutorialMergeHint = "tutorial.merge_hint";
/// Next to the pointer over the unit limits button.
inline constexpr std::string_view TutorialUpgradeHint = "tutorial.upgrade_hint";
// ---- battle speed and pause --------------------------------------------------------------------------
/// The speed button's label, "×{0}" with the speed.
inline constexpr std::string_view BattleSpeed = "battle.speed";
inline constexpr std::string_view PauseTitle = "pause.title";
inline constexpr std::string_view PauseResume = "pause.resume";
inline constexpr std::string_view PauseSettings = "pause.settings";
inline constexpr std::string_view PauseLeave = "pause.leave";

// ---- battle screen: the start button, the counters, the banners ------------------------------------------
/// The start button and the banner at a battle's start.
inline constexpr std::string_view BattleFight = "battle.fight";
/// "Wave {0}/{1}": the wave fought and the waves of the location.
inline constexpr std::string_view BattleWaveCounter = "battle.wave_counter";
/// "Enemies {0}/{1}": the enemies alive and the enemies sent.
inline constexpr std::string_view BattleEnemiesCounter = "battle.enemies_counter";
/// "Wave {0} completed!" over the board after a won wave.
inline constexpr std::string_view BattleWaveCompleted = "battle.wave_completed";
/// The banner after a lost wave.
inline constexpr std::string_view BattleLost = "battle.lost";
/// The word that flies over a unit that dodged a blow.
inline constexpr std::string_view BattleDodge = "battle.dodge";

// ---- the popups at the end of a location --------------------------------------------------------------
inline constexpr std::string_view EndWinHeader = "end.win_header";
inline constexpr std::string_view EndDefeatHeader = "end.defeat_header";
inline constexpr std::string_view EndWavesCompleted = "end.waves_completed";
inline constexpr std::string_view EndNewBest = "end.new_best";
inline constexpr std::string_view EndContinue = "end.continue";
inline constexpr std::string_view EndNewWarrior = "end.new_warrior";

// ---- the spawn panel and the prices --------------------------------------------------------------------
inline constexpr std::string_view SpawnPartyLimit = "spawn.party_limit";
inline constexpr std::string_view SpawnPartyFull = "spawn.party_full";
/// Tooltips of a spawn button that cannot spawn.
inline constexpr std::string_view SpawnPartyLimitReached = "spawn.party_limit_reached";
inline constexpr std::string_view SpawnUnitLimitReached = "spawn.unit_limit_reached";
/// "Not enough\n{0}": {0} lists the missing resources, each as its picture and its name below.
inline constexpr std::string_view PriceShortage = "price.shortage";
/// The name of a resource as "Not enough ..." needs it, by the resource's id.
inline constexpr std::array<NamedKey, 2> ResourceShortageNames{{
    {"coin", "resource.coin.shortage"},
    {"star", "resource.star.shortage"},
}};
/// The paid reroll of the shop.
inline constexpr std::string_view RerollButton = "reroll.button";

// ---- the unit limits popup and its button --------------------------------------------------------------
inline constexpr std::string_view LimitsTitle = "limits.title";
inline constexpr std::string_view LimitsButton = "limits.button";
/// A kind not opened yet, and the caption of an opened one.
inline constexpr std::string_view LimitsClosed = "limits.closed";
inline constexpr std::string_view LimitsUnitLimit = "limits.unit_limit";

// ---- party limit -------------------------------------------------------------------------------------
/// The caption of the button that raises the party limit.
inline constexpr std::string_view SpawnPartyLimitUp = "spawn.party_limit_up";

// ---- storage: the notice when the progress cannot be saved --------------------------------------------
inline constexpr std::string_view StorageFailureTitle = "storage.failure_title";
/// "Your progress cannot be saved: the disk is full".
inline constexpr std::string_view StorageFailureDiskFull = "storage.failure_disk_full";
inline constexpr std::string_view StorageFailureReadOnly = "storage.failure_read_only";
/// Any other cause: the folder cannot be written.
inline constexpr std::string_view StorageFailureCannotWrite = "storage.failure_cannot_write";
/// "Folder: {0}" and that the game keeps trying.
inline constexpr std::string_view StorageFailureDetail = "storage.failure_detail";
/// The button that closes the notice.
inline constexpr std::string_view StorageFailureOk = "storage.failure_ok";

/// The key of `name` in `keys`; empty when it has none.
std::string_view Find(std::span<const NamedKey> keys, std::string_view name);

/// Every key above, each once.
const std::vector<std::string_view>& All();

} // namespace TextKeys

} // namespace Game::Localization
