/*
 * Groups the rows of the wave table into locations, their waves and the enemies of each wave.
 * ParseLine checks the enemy's key before it resolves any group, so a row without one creates
 * nothing. It then finds or creates the location and the wave, and adds the row's enemy and tile
 * rewards to that wave. Enemies and tile rewards accumulate over the rows, while the two resource
 * rewards are replaced.
 */
#include "balance/BattleWavesInfo.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Balance {

void BattleWavesInfo::ParseLine(const TextRow& columns) {
    if (columns.size() < 3) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("", "too few cells; the row is skipped");
        }
        return;
    }
    std::string collection;
    int level = 0;
    if (!TryGetColumnStringValue("Collection", columns, collection) ||
        !TryGetColumnIntValue("Level", columns, level)) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("Level", "the row needs a Collection and a whole-number Level; it is skipped");
        }
        return;
    }
    // A location created here stays even if no wave can be resolved afterwards, so a location may
    // have an empty wave list.
    BattleLocationWavesInfo* location = ResolveLocation(columns);
    if (location == nullptr) {
        ReportCellProblem("Location", "no location above this row; it is skipped");
        return;
    }
    // Both pointers stay valid for the rest of the row, because nothing below adds another
    // location or wave.
    BattleWaveInfo* wave = ResolveWave(*location, columns);
    if (wave == nullptr) {
        ReportCellProblem("Wave", "no wave above this row; it is skipped");
        return;
    }
    int count = 0;
    // Unlike a bad Level, a bad Count does not drop the row; the enemy is still listed.
    if (!TryGetColumnIntValue("Count", columns, count)) {
        ReportUnreadable("Count", columns, "a whole number; 0 is used");
    }
    wave->entities.emplace_back(BattleEntityDescriptor(collection, level), count);

    ResourceList list;
    // Set only when the row carries a list, so one row can state the reward and the others stay
    // blank. If two rows state it, the later one wins.
    if (TryReadResources("Reward", columns, list)) {
        wave->SetRewards(std::move(list));
    }
    if (TryReadResources("SpecialReward", columns, list)) {
        wave->SetSpecialRewards(std::move(list));
    }
    // Counts from 1 to match the column titles. An entry is added even when both keys are empty,
    // so positions stay fixed: two rows give six entries, and the second row's begin at index 3.
    for (int i = 1; i <= RewardsPerRow; ++i) {
        std::string shapeReward;
        std::string buffReward;
        TryGetColumnStringValue(fmt::format("Shape Reward {0}", i), columns, shapeReward);
        TryGetColumnStringValue(fmt::format("Buff Reward {0}", i), columns, buffReward);
        wave->waveRewards.emplace_back(shapeReward, buffReward);
    }
}

BattleWavesInfo::BattleLocationWavesInfo* BattleWavesInfo::ResolveLocation(const TextRow& columns) {
    int number = 0;
    if (!TryGetColumnIntValue("Location", columns, number)) {
        ReportUnreadable("Location", columns, "a whole number; the location above is continued");
        return locationWaves.empty() ? nullptr : &locationWaves.back();
    }
    const auto found =
        std::find_if(locationWaves.begin(), locationWaves.end(),
                     [&](const BattleLocationWavesInfo& entry) { return entry.location == number; });
    if (found != locationWaves.end()) {
        return &*found;
    }
    // Appending keeps the order of first appearance: rows for locations 2, 1, 2 give the list 2,
    // 1.
    return &locationWaves.emplace_back(number);
}

// The search covers one location only, so the same Wave number in two locations makes two separate
// waves.
BattleWavesInfo::BattleWaveInfo* BattleWavesInfo::ResolveWave(BattleLocationWavesInfo& location,
                                                              const TextRow& columns) {
    std::int64_t index = 0;
    if (!TryGetColumnLongValue("Wave", columns, index)) {
        ReportUnreadable("Wave", columns, "a whole number; the wave above is continued");
        return location.waves.empty() ? nullptr : &location.waves.back();
    }
    const auto found = std::find_if(location.waves.begin(), location.waves.end(),
                                    [&](const BattleWaveInfo& wave) { return wave.index == index; });
    if (found != location.waves.end()) {
        return &*found;
    }
    return &location.waves.emplace_back(index);
}

bool BattleWavesInfo::TryReadResources(std::string_view id, const TextRow& row, ResourceList& list) const {
    std::string text;
    if (!TryGetColumnStringValue(id, row, text)) {
        return false;
    }
    return KeyValueItem::TryParse(text, list) && !list.empty();
}

// RewardsPerRow drives both this list and the loop in ParseLine, so changing it keeps the two in
// step.
std::vector<std::string> BattleWavesInfo::ExpectedColumns() const {
    std::vector<std::string> columns = {"Location", "Wave",   "Collection",   "Level",
                                        "Count",    "Reward", "SpecialReward"};
    for (int i = 1; i <= RewardsPerRow; ++i) {
        columns.push_back(fmt::format("Shape Reward {0}", i));
        columns.push_back(fmt::format("Buff Reward {0}", i));
    }
    return columns;
}

} // namespace Game::Balance
