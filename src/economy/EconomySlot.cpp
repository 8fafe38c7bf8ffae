/*
 * Keeps each amount in a shared reactive value. Writing to a present id changes that value in
 * place, while an absent id, or one whose pointer is null, gets a new entry.
 */
#include "economy/EconomySlot.h"

namespace Game::Economy {

double Economy::EconomySlot::GetResource(const std::string& id) const {
    double amount = 0;
    TryGetResource(id, amount);
    return amount;
}

bool Economy::EconomySlot::TryGetResource(const std::string& id, double& amount) const {
    amount = 0;
    std::shared_ptr<Amount> value;
    if (!resources.TryGetValue(id, value) || !value) {
        return false;
    }
    amount = value->Value();
    return true;
}

void Economy::EconomySlot::SetResource(const std::string& id, double amount) {
    std::shared_ptr<Amount> value;
    if (resources.TryGetValue(id, value) && value) {
        value->SetValue(amount);
        return;
    }
    resources.Set(id, std::make_shared<Amount>(amount));
}

bool Economy::EconomySlot::TryAddResource(const std::string& id, double amount) {
    std::shared_ptr<Amount> value;
    if (resources.TryGetValue(id, value) && value) {
        // With 3 held, -5 fails because 3 < 5, while -3 passes and leaves 0.
        if (amount < 0 && value->Value() < -amount) {
            return false;
        }
        value->SetValue(value->Value() + amount);
        return true;
    }
    if (amount < 0) {
        return false;
    }
    resources.Set(id, std::make_shared<Amount>(amount));
    return true;
}

bool Economy::EconomySlot::HasResource(const std::string& id, double amount) const {
    // Answered before the lookup, so a cost of 0 is met even by an absent id.
    if (amount <= 0) {
        return true;
    }
    double held = 0;
    return TryGetResource(id, held) && amount <= held;
}

void Economy::EconomySlot::ResetData(bool isFullReset) {
    for (const auto& [id, value] : resources.Data()) {
        // Null entries are skipped, and values are zeroed in place, so this loop neither adds nor
        // removes entries of the map it walks.
        if (!value || (id == LastingResource && !isFullReset)) {
            continue;
        }
        value->SetValue(0);
    }
    SetDirty();
}

} // namespace Game::Economy
