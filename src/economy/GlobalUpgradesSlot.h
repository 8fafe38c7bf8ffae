#pragma once

#include "persistence/Slot.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace Game::Economy {

/// The global upgrades bought in the menu, by id in purchase order. Kept across locations.
class GlobalUpgradesSlot final : public Persistence::SlotBase<GlobalUpgradesSlot> {
public:
    static constexpr std::string_view TypeName = "GlobalUpgradesSlot";

    std::vector<int> UpgradesBought;

    bool IsBought(int id) const {
        return std::find(UpgradesBought.begin(), UpgradesBought.end(), id) != UpgradesBought.end();
    }
    void Reset() {
        UpgradesBought.clear();
        SetDirty();
    }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("UpgradesBought", UpgradesBought);
    }
};

} // namespace Game::Economy
