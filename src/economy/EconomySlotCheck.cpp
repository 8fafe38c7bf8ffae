/*
 * Goes through loaded records and corrects what breaks their rules, reporting each correction
 * through a SlotValueCheck whose count is returned. Amounts are corrected in place, while the list
 * of bought upgrades is rebuilt.
 */
#include "economy/EconomySlotCheck.h"

#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/Upgrades.h"
#include "persistence/SlotValueCheck.h"

#include <cmath>
#include <fmt/format.h>
#include <vector>

namespace Game::Economy {

int EconomySlotCheck::Run(EconomySlot& economy) {
    Persistence::SlotValueCheck check(economy);
    std::vector<std::string> missing;
    for (const auto& [id, amount] : economy.Resources().Data()) {
        const std::string member = fmt::format("Resources[{0}]", id);
        if (amount == nullptr) {
            // Only noted here: SetResource replaces a null entry through the map itself, which
            // must not happen while this loop walks it.
            missing.push_back(id);
            continue;
        }
        double value = amount->Value();
        if (check.Clamp(member, value, 0.0, std::numeric_limits<double>::max(), "the amounts from 0")) {
            amount->SetValue(value);
        }
    }
    for (const std::string& id : missing) {
        check.Replace(fmt::format("Resources[{0}]", id), "null", "is no amount", "0");
        economy.SetResource(id, 0.0);
    }
    return check.Mended();
}

int EconomySlotCheck::Run(GlobalUpgradesSlot& upgrades, const Upgrades* table) {
    Persistence::SlotValueCheck check(upgrades);
    if (table == nullptr) {
        return 0;
    }
    std::vector<int> kept;
    // Keeps the first purchase of each known id, in order: with 7 not in the table, [3, 7, 3]
    // becomes [3] and two drops are reported. The list is replaced after the loop, so reported
    // indexes are positions in the loaded list.
    for (std::size_t i = 0; i < upgrades.UpgradesBought.size(); ++i) {
        const int id = upgrades.UpgradesBought[i];
        const std::string member = fmt::format("UpgradesBought[{0}]", i);
        if (table->Find(id) == nullptr) {
            check.Drop(member, std::to_string(id), "is no upgrade of the table");
        } else if (std::find(kept.begin(), kept.end(), id) != kept.end()) {
            check.Drop(member, std::to_string(id), "is bought already");
        } else {
            kept.push_back(id);
        }
    }
    upgrades.UpgradesBought = std::move(kept);
    return check.Mended();
}

} // namespace Game::Economy
