/*
 * Looks up keys in the name tables and gathers the key constants into one list. Find serves tables
 * such as BuffNames, which pair a name with a key. All() joins the single constants with the keys
 * of both tables, so a table entry is listed automatically, while a new single constant has to be
 * added here by hand.
 */
#include "localization/TextKeys.h"

namespace Game::Localization::TextKeys {

// Compares names exactly, including letter case, and returns the first match. The tables are
// short, so a linear search is enough.
std::string_view Find(std::span<const NamedKey> keys, std::string_view name) {
    for (const NamedKey& entry : keys) {
        if (entry.name == name) {
            return entry.key;
        }
    }
    // An empty view marks an unknown name, so callers must test for it before using the key.
    return {};
}

const std::vector<std::string_view>& All() {
    // Built once, on the first call, and then shared by reference; the language makes this
    // initialization safe between threads. The views point at string literals, so they stay valid
    // for the whole run.
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all{
            LanguageName,
            Level,
            Health,
            Armor,
            AttackRate,
            AbilityCooldown,
            Attack,
            MenuLocation,
            MenuPlayButton,
            MenuFightTab,
            MenuUpgrades,
            TilesChooseTitle,
            TilesChooseButton,
            LimitsMax,
            LimitsMaxLevel,
            // the settings window
            SettingsTitle,
            SettingsMusic,
            SettingsSound,
            SettingsLanguage,
            SettingsVersion,
            SettingsDiscord,
            SettingsTelegram,
            // the tutorial
            TutorialSpawnHint,
            TutorialMergeHint,
            TutorialUpgradeHint,
            // the notice when the progress cannot be saved
            StorageFailureTitle,
            StorageFailureDiskFull,
            StorageFailureReadOnly,
            StorageFailureCannotWrite,
            StorageFailureDetail,
            StorageFailureOk,
        };
        // Battle speed and pause.
        all.insert(all.end(), {BattleSpeed, PauseTitle, PauseResume, PauseSettings, PauseLeave});
        all.push_back(SpawnPartyLimitUp);
        // Only the key is listed; the name is just what Find searches by.
        for (const NamedKey& entry : BuffNames) {
            all.push_back(entry.key);
        }
        all.insert(all.end(), {BattleFight,
                               BattleWaveCounter,
                               BattleEnemiesCounter,
                               BattleWaveCompleted,
                               BattleLost,
                               BattleDodge,
                               EndWinHeader,
                               EndDefeatHeader,
                               EndWavesCompleted,
                               EndNewBest,
                               EndContinue,
                               EndNewWarrior,
                               SpawnPartyLimit,
                               SpawnPartyFull,
                               SpawnPartyLimitReached,
                               SpawnUnitLimitReached,
                               PriceShortage,
                               RerollButton,
                               LimitsTitle,
                               LimitsButton,
                               LimitsClosed,
                               LimitsUnitLimit});
        // Entries added to this table reach the list without a change here.
        for (const NamedKey& entry : ResourceShortageNames) {
            all.push_back(entry.key);
        }
        return all;
    }();
    return keys;
}

} // namespace Game::Localization::TextKeys
