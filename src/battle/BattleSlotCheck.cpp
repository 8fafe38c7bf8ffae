/*
 * Checks the levels of a battle slot against the balance tables and mends them in place, reporting
 * each correction through one SlotValueCheck. Upgrades and collections are handled independently
 * of each other. Either table may be nullptr, in which case levels are held only to a lower bound
 * of 0.
 */
#include "battle/BattleSlotCheck.h"

#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/EntityType.h"
#include "battle/BattleSlot.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "economy/UpgradeType.h"
#include "persistence/SlotValueCheck.h"

#include <fmt/format.h>
#include <limits>
#include <vector>

namespace Game::Battle {
namespace {

// Stands for an upper limit that is not known.
constexpr int most = std::numeric_limits<int>::max();

void CheckUpgrades(BattleSlot& battle, const Economy::UnitStatUpgradesInfo* upgrades,
                   Persistence::SlotValueCheck& check) {
    // Unknown keys are gathered first and removed after the loop, because removing them here would
    // disturb the dictionary being walked.
    std::vector<std::pair<int, std::string>> unknown;
    for (const auto& [key, level] : battle.EntityUpgrades.Data()) {
        const auto type = static_cast<Economy::UpgradeType>(key);
        const std::string member = fmt::format("EntityUpgrades[{0}]", key);
        if (type == Economy::UpgradeType::None ||
            !Balance::EnumIsDefined<Economy::UpgradeType>(Economy::UpgradeTypeNames, type)) {
            unknown.emplace_back(key,
                                 level == nullptr ? std::string("null") : std::to_string(level->Value()));
            continue;
        }
        if (level == nullptr) {
            check.Replace(member, "null", "is no level", "0");
            battle.EntityUpgrades.Set(key, std::make_shared<BattleSlot::Level>(0));
            continue;
        }
        const auto* line = upgrades == nullptr ? nullptr : upgrades->FindUpgrades(type);
        // Level 0 is the first entry of a line, so a line of 5 entries allows levels 0 to 4. A
        // missing or empty line sets no upper limit.
        const int last = line == nullptr || line->empty() ? most : static_cast<int>(line->size()) - 1;
        check.ClampValue(member, *level, 0, last,
                         last == most ? std::string("the levels from 0")
                                      : fmt::format("the levels 0 to {0} of the {1} line", last,
                                                    Balance::EnumToString<Economy::UpgradeType>(
                                                        Economy::UpgradeTypeNames, type)));
    }
    for (const auto& [key, level] : unknown) {
        check.Drop(fmt::format("EntityUpgrades[{0}]", key), level, "is the level of no upgrade kind");
        battle.EntityUpgrades.Remove(key);
    }
}

// Builds a new list of the entries that pass. The old one stays untouched during the loop, so the
// index in each report is the entry's position before any were dropped.
void CheckCollections(BattleSlot& battle, int location, const Balance::BattleUnitsSpawnCountInfo* spawnCounts,
                      Persistence::SlotValueCheck& check) {
    std::vector<std::shared_ptr<CollectionData>> kept;
    for (std::size_t i = 0; i < battle.CollectionDataList.size(); ++i) {
        const std::shared_ptr<CollectionData>& entry = battle.CollectionDataList[i];
        const std::string member = fmt::format("CollectionDataList[{0}]", i);
        if (entry == nullptr) {
            check.Drop(member, "null", "is no collection");
            continue;
        }
        Balance::EntityType type = Balance::EntityType::Unknown;
        // The name must also equal the kind's own spelling, because BattleSlot compares names
        // exactly and would not find another spelling that happens to parse.
        if (!Balance::TryParseEntityType(entry->Collection, type) || !Balance::IsUnitType(type) ||
            Balance::ToString(type) != entry->Collection) {
            check.Drop(member + ".Collection", entry->Collection, "is no unit kind");
            continue;
        }
        // Compares only with entries already kept, so the first of several equal names stays and
        // the later ones are dropped.
        const bool twice = std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
            return other->Collection == entry->Collection;
        });
        if (twice) {
            check.Drop(member + ".Collection", entry->Collection, "is listed already");
            continue;
        }
        int maxCount = 0;
        // Without a table, or without a limit for this unit at this location, only the lower bound
        // applies.
        const bool known =
            spawnCounts != nullptr && spawnCounts->TryGetUnitMaxCount(location, entry->Collection, maxCount);
        // The entry is shared, not copied, so the level corrected here is the one that goes into
        // the new list.
        check.Clamp(member + ".Level", entry->Level, 0, known ? maxCount : most,
                    known ? fmt::format("the unit limits 0 to {0} of {1} at location {2}", maxCount,
                                        entry->Collection, location)
                          : std::string("the unit limits from 0"));
        kept.push_back(entry);
    }
    battle.CollectionDataList = std::move(kept);
}

} // namespace

// Both checks report to the same object, so the returned result covers upgrades and collections
// together.
int BattleSlotCheck::Run(BattleSlot& battle, int location, const Economy::UnitStatUpgradesInfo* upgrades,
                         const Balance::BattleUnitsSpawnCountInfo* spawnCounts) {
    Persistence::SlotValueCheck check(battle);
    CheckUpgrades(battle, upgrades, check);
    CheckCollections(battle, location, spawnCounts, check);
    return check.Mended();
}

} // namespace Game::Battle
