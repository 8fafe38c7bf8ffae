/*
 * Builds the levels of the upgrade lines from table rows and finds them by type. BeginParse
 * empties the store; ParseLine then walks the Lines table and appends a level to each line whose
 * two cells both read as numbers. A level's index is therefore the number of usable rows before it
 * for that line. Both lookups search the same vector, but only the one that goes through Line adds
 * a missing entry.
 */
#include "economy/UnitStatUpgradesInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Game::Economy {

namespace {

struct LineColumns {
    UpgradeType type;
    std::string_view price;
    std::string_view value;
};

// ParseLine and ExpectedColumns both walk this table, so a line added here is read and expected
// alike. The array size has to grow with it.
constexpr std::array<LineColumns, 4> Lines{{
    {UpgradeType::Attack, "Attack price", "Attack multiplier"},
    {UpgradeType::AttackRate, "Attack Rate price", "Attack Rate multiplier"},
    {UpgradeType::HitPoints, "HP price", "HP multiplier"},
    {UpgradeType::MergeLimit, "Merge limit price", "Merge limit value"},
}};

} // namespace

bool UnitStatUpgradesInfo::TryGetStateUpgradesInfo(UpgradeType type, std::vector<StatUpgrade>& upgrades) {
    upgrades = Line(type).upgrades;
    return true;
}

const std::vector<StatUpgrade>* UnitStatUpgradesInfo::FindUpgrades(UpgradeType type) const {
    const auto found = std::find_if(upgradeInfos.begin(), upgradeInfos.end(),
                                    [&](const StatUpgradeInfo& info) { return info.type == type; });
    return found != upgradeInfos.end() ? &found->upgrades : nullptr;
}

UnitStatUpgradesInfo::StatUpgradeInfo& UnitStatUpgradesInfo::Line(UpgradeType type) {
    const auto found = std::find_if(upgradeInfos.begin(), upgradeInfos.end(),
                                    [&](const StatUpgradeInfo& info) { return info.type == type; });
    // Adding an entry may move the vector's storage, so references from earlier Line calls and
    // pointers from FindUpgrades must not be kept across this.
    return found != upgradeInfos.end() ? *found : upgradeInfos.emplace_back(type);
}

void UnitStatUpgradesInfo::BeginParse() {
    for (StatUpgradeInfo& info : upgradeInfos) {
        info.upgrades.clear();
    }
    upgradeInfos.clear();
}

void UnitStatUpgradesInfo::ParseLine(const Balance::TextRow& columns) {
    if (columns.size() <= 5) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("", "too few cells (six or more are needed); the row is skipped");
        }
        return;
    }
    for (const LineColumns& line : Lines) {
        float price = 0;
        float value = 0;
        const bool hasPrice = TryGetColumnFloatValue(line.price, columns, price);
        const bool hasValue = TryGetColumnFloatValue(line.value, columns, value);
        // A row with an Attack price but no Attack multiplier adds no Attack level, yet may still
        // add an HP level.
        if (hasPrice && hasValue) {
            Line(line.type).upgrades.emplace_back(price, value);
            continue;
        }
        ReportUnreadable(line.price, columns, "a number; this line gets no level from the row");
        ReportUnreadable(line.value, columns, "a number; this line gets no level from the row");
    }
}

std::vector<std::string> UnitStatUpgradesInfo::ExpectedColumns() const {
    std::vector<std::string> columns;
    for (const LineColumns& line : Lines) {
        columns.emplace_back(line.price);
        columns.emplace_back(line.value);
    }
    return columns;
}

} // namespace Game::Economy
