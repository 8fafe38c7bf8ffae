/*
 * Turns each usable table row into one global upgrade and finds upgrades by id. A row with too few
 * cells or an unreadable id is dropped, while the later checks only report and keep the row.
 * Entries stay in row order, which the level check relies on.
 */
#include "economy/Upgrades.h"

#include <algorithm>

namespace Game::Economy {

using Balance::KeyValueItem;

const UpgradeInfo* Economy::Upgrades::Find(int id) const {
    const auto found = std::find_if(upgrades.begin(), upgrades.end(),
                                    [&](const UpgradeInfo& info) { return info.Id == id; });
    // Points into the vector, so it holds only until the next parse changes it. With duplicate ids
    // the earliest row wins.
    return found != upgrades.end() ? &*found : nullptr;
}

void Economy::Upgrades::ParseLine(const Balance::TextRow& columns) {
    if (columns.size() <= 2) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("", "too few cells; the row is skipped");
        }
        return;
    }
    UpgradeInfo info;
    if (!TryGetColumnValue("id", columns, info.Id)) {
        ReportCellProblem("id", "a whole number without decimal point is needed; the row is skipped");
        return;
    }
    std::string priceText;
    if (TryGetColumnStringValue("price", columns, priceText)) {
        KeyValueItem::TryParse(priceText, info.Price);
    }
    // The item list decides here, not the parse result, so a missing price cell is reported too.
    if (info.Price.empty()) {
        ReportCellProblem("price", "no price: the upgrade can never be bought");
    } else if (info.Price.front().Id != "star") {
        ReportCellProblem("price", "the first amount is paid in stars, whatever resource it names");
    }
    // Runs before the row is stored; afterwards the row would find itself.
    if (Find(info.Id) != nullptr) {
        ReportCellProblem("id", "the id is used by an earlier row: buying one counts as buying both");
    }
    if (!TryGetColumnValue("Required Level", columns, info.RequiredPlayerLevel)) {
        ReportUnreadable("Required Level", columns, "a whole number; 1 is used");
        info.RequiredPlayerLevel = 1;
    }
    // Compares with the previous kept row only: levels 1, 3, 2, 2 report the third row but not the
    // fourth, which equals its predecessor.
    if (!upgrades.empty() && info.RequiredPlayerLevel < upgrades.back().RequiredPlayerLevel) {
        ReportCellProblem("Required Level",
                          "rows must be sorted by level: this one opens a group of its own");
    }
    info.Health = ReadPercentage("health", columns);
    info.AttackRate = ReadPercentage("attackrate", columns);
    info.Attack = ReadPercentage("attack", columns);
    info.Armor = ReadPercentage("armor", columns);
    info.AbilityCooldown = ReadPercentage("abilitycooldown", columns);
    upgrades.push_back(std::move(info));
}

float Economy::Upgrades::ReadPercentage(std::string_view id, const Balance::TextRow& row) const {
    float value = 0;
    if (!TryGetColumnValue(id, row, value)) {
        ReportUnreadable(id, row, "a number; 0 is used");
    }
    return value;
}

std::vector<std::string> Economy::Upgrades::ExpectedColumns() const {
    return {"id", "price", "Required Level", "health", "attackrate", "attack", "armor", "abilitycooldown"};
}

} // namespace Game::Economy
