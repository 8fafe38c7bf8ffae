#pragma once

#include "balance/BalanceContainer.h"
#include "balance/EntityType.h"
#include "economy/EconomySlot.h"
#include "engine/core/Event.h"

#include <map>
#include <string>
#include <vector>

namespace Game::Persistence {
class Storage;
}

namespace Game::Economy {

/// The one way the game changes the wallet: forwards to the economy record, announces its changes and
/// prices units by kind, level and number already bought.
class ResourcesController {
public:
    using Price = std::map<std::string, float>;

    ResourcesController(Persistence::Storage& storage, Balance::BalanceContainer& balance);
    /// For holders of the record itself (tools, tests): Initialize() uses `slot`.
    ResourcesController(Economy::EconomySlot& slot, Balance::BalanceContainer& balance);
    ~ResourcesController();
    ResourcesController(const ResourcesController&) = delete;
    ResourcesController& operator=(const ResourcesController&) = delete;

    /// Takes the economy record and follows its resource changes.
    void Initialize();
    void Dispose();

    Economy::EconomySlot* EconomySlot() const { return economySlot; }

    /// The ids present in the wallet, in the wallet's order.
    std::vector<std::string> ExistingResources() const;
    double GetResource(const std::string& id) const;
    bool TryAddResource(const std::string& id, double amount);
    void SetResource(const std::string& id, double amount);
    bool HasEnoughResource(const std::string& id, double amount) const;

    /// Resource id to price: the kind's base price at that level times the multiplier for `unitsCount`
    /// units bought. Empty (after an error in the log) when a table or the row is missing.
    Price GetUnitLevelPrice(Balance::EntityType unitType, int level, int unitsCount) const;
    bool IsEnoughResourcesToSpawn(Balance::EntityType unitType, int level, int unitsCount) const;
    void SpendResourcesForSpawnUnit(Balance::EntityType unitType, int level, int unitsCount);

    /// Each with the id and its current amount; raised right after the wallet's own event.
    Engine::Event<std::string, double> OnResourceAdded;
    Engine::Event<std::string, double> OnResourceChanged;
    Engine::Event<std::string, double> OnResourceRemoved;

private:
    using AmountPtr = std::shared_ptr<Economy::EconomySlot::Amount>;

    void OnItemAdded(const std::string& id, const AmountPtr& amount);
    void OnItemChanged(const std::string& id, const AmountPtr& amount);
    void OnItemRemoved(const std::string& id, const AmountPtr& amount);

    Persistence::Storage* storage = nullptr;
    Balance::BalanceContainer& balance;
    Economy::EconomySlot* economySlot = nullptr;
    Economy::EconomySlot* givenSlot = nullptr;
};

} // namespace Game::Economy
