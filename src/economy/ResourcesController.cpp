/*
 * Stands between the game and the wallet record: Initialize picks the record and subscribes to its
 * map, and the map's events are passed on with plain amounts in place of pointers. Until
 * Initialize succeeds, and again after Dispose, reads give 0 or an empty list and writes do
 * nothing. Unit prices are worked out from the balance tables on each call, and both the spawn
 * test and the spending use that same calculation.
 */
#include "economy/ResourcesController.h"

#include "balance/BattleEntitiesInfo.h"
#include "balance/SpawnMultipliersInfo.h"
#include "logging/Log.h"
#include "persistence/Storage.h"

#include <algorithm>

namespace Game::Economy {

using Logging::LogTag;

ResourcesController::ResourcesController(Persistence::Storage& storage, Balance::BalanceContainer& balance)
    : storage(&storage), balance(balance) {}

ResourcesController::ResourcesController(Economy::EconomySlot& slot, Balance::BalanceContainer& balance)
    : balance(balance), givenSlot(&slot) {}

ResourcesController::~ResourcesController() {
    Dispose();
}

void ResourcesController::Initialize() {
    // Drops earlier subscriptions first, so calling Initialize again does not leave this object
    // listening twice or tied to an old record.
    Dispose();
    // A given record wins; the constructor that takes one leaves storage null, so storage is not
    // touched in that case.
    economySlot = givenSlot != nullptr ? givenSlot : storage->Get<Economy::EconomySlot>();
    if (economySlot == nullptr) {
        Logging::Log::TraceError(LogTag::Economy, "EconomySlot not found.");
        return;
    }
    auto& resources = economySlot->Resources();
    resources.OnItemAdded.AddListener(this, &ResourcesController::OnItemAdded);
    resources.OnItemChanged.AddListener(this, &ResourcesController::OnItemChanged);
    resources.OnItemRemoved.AddListener(this, &ResourcesController::OnItemRemoved);
}

// Can be called repeatedly, as a null record means nothing is subscribed. The record must still
// exist here, also when the destructor makes the call, because the listeners are removed through
// it.
void ResourcesController::Dispose() {
    if (economySlot == nullptr) {
        return;
    }
    auto& resources = economySlot->Resources();
    resources.OnItemAdded.RemoveListener(this, &ResourcesController::OnItemAdded);
    resources.OnItemChanged.RemoveListener(this, &ResourcesController::OnItemChanged);
    resources.OnItemRemoved.RemoveListener(this, &ResourcesController::OnItemRemoved);
    economySlot = nullptr;
}

void ResourcesController::OnItemAdded(const std::string& id, const AmountPtr& amount) {
    OnResourceAdded.Invoke(id, amount ? amount->Value() : 0.0);
}

void ResourcesController::OnItemChanged(const std::string& id, const AmountPtr& amount) {
    OnResourceChanged.Invoke(id, amount ? amount->Value() : 0.0);
}

void ResourcesController::OnItemRemoved(const std::string& id, const AmountPtr& amount) {
    OnResourceRemoved.Invoke(id, amount ? amount->Value() : 0.0);
}

std::vector<std::string> ResourcesController::ExistingResources() const {
    return economySlot != nullptr ? economySlot->Resources().Keys() : std::vector<std::string>{};
}

double ResourcesController::GetResource(const std::string& id) const {
    return economySlot != nullptr ? economySlot->GetResource(id) : 0.0;
}

bool ResourcesController::TryAddResource(const std::string& id, double amount) {
    return economySlot != nullptr && economySlot->TryAddResource(id, amount);
}

void ResourcesController::SetResource(const std::string& id, double amount) {
    if (economySlot != nullptr) {
        economySlot->SetResource(id, amount);
    }
}

bool ResourcesController::HasEnoughResource(const std::string& id, double amount) const {
    // An absent id reads as 0, so it covers an amount of 0 but nothing above.
    return amount <= GetResource(id);
}

ResourcesController::Price ResourcesController::GetUnitLevelPrice(Balance::EntityType unitType, int level,
                                                                  int unitsCount) const {
    Price price;
    const auto* entities = balance.Get<Balance::BattleEntitiesInfo>();
    const Balance::BattleEntityInfo* row =
        entities != nullptr ? entities->TryGetBattleEntityInfo(unitType, level) : nullptr;
    if (row == nullptr) {
        Logging::Log::TraceError(LogTag::Economy, "BattleEntitiesInfo not found.");
        return price;
    }
    const auto* multipliersInfo = balance.Get<Balance::SpawnMultipliersInfo>();
    if (multipliersInfo == nullptr) {
        Logging::Log::TraceError(LogTag::Economy, "SpawnMultipliersInfo not found.");
        return price;
    }
    const std::vector<float>& multipliers = multipliersInfo->Multipliers();
    float multiplier = 1;
    if (!multipliers.empty()) {
        const auto index = static_cast<std::size_t>(std::max(unitsCount, 0));
        // The count is the index, held within the list: with multipliers {1, 1.5, 2}, a count of 1
        // gives 1.5, 5 gives the last entry, 2, and -1 gives the first. A base price of 10 at
        // count 1 thus becomes 15. An empty list is kept out above, since size() - 1 would wrap
        // around.
        multiplier = multipliers[std::min(index, multipliers.size() - 1)];
    }
    for (const Balance::KeyValueItem& item : row->BasePrice()) {
        if (item.Id.empty()) {
            Logging::Log::TraceError(LogTag::Economy, "GetUnitLevelPrice price is null.");
            continue;
        }
        // A table that names an id twice adds both amounts rather than losing one.
        price[item.Id] += multiplier * item.Value;
    }
    return price;
}

bool ResourcesController::IsEnoughResourcesToSpawn(Balance::EntityType unitType, int level,
                                                   int unitsCount) const {
    // The price holds each id once with its summed amount, so testing entry by entry covers the
    // whole cost.
    for (const auto& [id, value] : GetUnitLevelPrice(unitType, level, unitsCount)) {
        if (value > GetResource(id)) {
            return false;
        }
    }
    return true;
}

void ResourcesController::SpendResourcesForSpawnUnit(Balance::EntityType unitType, int level,
                                                     int unitsCount) {
    // Call IsEnoughResourcesToSpawn with the same arguments first: entries are removed one by one
    // and results are not looked at, so an id that falls short stays unpaid while the others are
    // still taken.
    for (const auto& [id, value] : GetUnitLevelPrice(unitType, level, unitsCount)) {
        TryAddResource(id, -value);
    }
}

} // namespace Game::Economy
