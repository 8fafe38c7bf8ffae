#pragma once

#include "balance/KeyValueItem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
class BattleUnitsSpawnCountInfo;
} // namespace Game::Balance
namespace Engine::UI {
class Button;
}
namespace Game::Economy {
class ResourcesController;
}
namespace Game::Persistence {
class Storage;
}

namespace Game::Battle {
class BattleSlot;
class CollectionData;
} // namespace Game::Battle

namespace Game::Location::Limits {

class WarriorsLimitsPopup;

/// The button that opens the unit limits popup. Its marker is shown while the next unit-limit level of
/// some kind is affordable.
class WarriorsLimitUpgradeButton : public Engine::Component {
public:
    using Price = std::vector<Balance::KeyValueItem>;

    // Designer values.
    Engine::Ref<Engine::GameObject> upgradeMarker;
    Engine::Ref<WarriorsLimitsPopup> popup;

    ~WarriorsLimitUpgradeButton() override;

    void Inject(Engine::DI::Container& container) override;

    /// Opens the popup (bound to the button on this object).
    void ShowPopup();

    bool CanUpgrade() const { return canUpgrade; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Recompute();
    void UpdatePrices();
    void UpdateMarker();
    void ListenToNewCollections();
    void OnLevelUp(const std::string& collection, const int& level);
    void OnCollectionLevelChanged(const Battle::CollectionData& entry);
    void OnResourceChanged(const std::string& id, const double& amount);
    void StopListening();

    const Balance::BalanceContainer* balance = nullptr;
    Persistence::Storage* storage = nullptr;
    Economy::ResourcesController* resources = nullptr;

    Engine::Ref<Engine::UI::Button> button;
    Battle::BattleSlot* battleSlot = nullptr;
    const Balance::BattleUnitsSpawnCountInfo* unitsInfo = nullptr;
    int location = 1;
    /// The next level's price of every kind below its maximum; empty where the table has none.
    std::vector<Price> prices;
    std::vector<std::shared_ptr<Battle::CollectionData>> listenedCollections;
    bool canUpgrade = false;
    bool started = false;
};

} // namespace Game::Location::Limits
