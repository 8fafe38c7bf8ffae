/*
 * Opens the limits popup and marks itself when some kind's next level can be paid for. Awake binds
 * the click, and Start looks up the saved data and listens to the popup and the resources. Every
 * later signal, whether a purchase, a level change or a resource change, ends in Recompute, which
 * rebuilds the price list and then the marker from it. StopListening undoes both stages and is
 * called from OnDestroy as well as the destructor.
 */
#include "location/limits/WarriorsLimitUpgradeButton.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "battle/BattleSlot.h"
#include "economy/ResourcePrice.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

#include <algorithm>

namespace Game::Location::Limits {

using Economy::ResourcePrice;

WarriorsLimitUpgradeButton::~WarriorsLimitUpgradeButton() {
    // A button destroyed before it woke gets no OnDestroy; the controller and the record outlive it.
    StopListening();
}

// Only stores the services; the data inside them is looked up in Start.
void WarriorsLimitUpgradeButton::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<Balance::BalanceContainer>();
    storage = container.TryResolve<Persistence::Storage>();
    resources = container.TryResolve<Economy::ResourcesController>();
}

void WarriorsLimitUpgradeButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.AddListener(this, &WarriorsLimitUpgradeButton::ShowPopup);
    }
}

// The slot, table and location are read once here and kept, so Recompute works with the location
// that was current at this moment.
void WarriorsLimitUpgradeButton::Start() {
    battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    const auto* progressSlot = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    location = progressSlot == nullptr ? 1 : progressSlot->CurrentLocation;
    unitsInfo = balance == nullptr ? nullptr : balance->Get<Balance::BattleUnitsSpawnCountInfo>();
    if (WarriorsLimitsPopup* target = popup.Get()) {
        target->OnLevelUpEvent.AddListener(this, &WarriorsLimitUpgradeButton::OnLevelUp);
    }
    if (resources != nullptr) {
        resources->OnResourceChanged.AddListener(this, &WarriorsLimitUpgradeButton::OnResourceChanged);
        resources->OnResourceAdded.AddListener(this, &WarriorsLimitUpgradeButton::OnResourceChanged);
    }
    // Tells StopListening that the listeners above exist and have to be removed.
    started = true;
    Recompute();
}

void WarriorsLimitUpgradeButton::OnDestroy() {
    StopListening();
}

void WarriorsLimitUpgradeButton::ShowPopup() {
    if (WarriorsLimitsPopup* target = popup.Get()) {
        target->Show();
    }
}

// The order matters: UpdateMarker judges the list that UpdatePrices has just rebuilt. Everything
// is derived afresh, so running it twice for one purchase gives the same result.
void WarriorsLimitUpgradeButton::Recompute() {
    ListenToNewCollections();
    UpdatePrices();
    UpdateMarker();
}

void WarriorsLimitUpgradeButton::UpdatePrices() {
    prices.clear();
    if (battleSlot == nullptr) {
        return;
    }
    for (const auto& entry : battleSlot->CollectionDataList) {
        // Stays 0 when the table or the row is missing; a kind at level 0 or above then counts as
        // complete and adds no price.
        int maxCount = 0;
        if (unitsInfo != nullptr) {
            unitsInfo->TryGetUnitMaxCount(location, entry->Collection, maxCount);
        }
        // A kind at 5 of 5 has nothing left to buy and must not light the marker.
        if (entry->Level >= maxCount) {
            continue;
        }
        Price price;
        if (unitsInfo != nullptr) {
            // The price is that of the level to be bought, so a kind at level 2 asks for level 3.
            unitsInfo->TryGetPrice(location, entry->Collection, entry->Level + 1, price);
        }
        prices.push_back(std::move(price));
    }
}

void WarriorsLimitUpgradeButton::UpdateMarker() {
    // Prices are tested one by one against the full stock, not as a sum: one affordable kind is
    // enough. An empty list or a missing controller gives false.
    canUpgrade =
        resources != nullptr && std::any_of(prices.begin(), prices.end(), [this](const Price& price) {
            return ResourcePrice::IsAffordable(*resources, price);
        });
    if (Engine::GameObject* marker = upgradeMarker.Get()) {
        marker->SetActive(canUpgrade);
    }
}

// Adds a listener to each collection not yet listened to. It runs on every Recompute, so a kind
// added since the last run is picked up at the next signal of any sort.
void WarriorsLimitUpgradeButton::ListenToNewCollections() {
    if (battleSlot == nullptr) {
        return;
    }
    // Levels bought on the spawn panel, and kinds the panel adds later, change the prices too.
    for (const auto& entry : battleSlot->CollectionDataList) {
        // Shared pointers compare by address, so this asks whether this very entry is known, not
        // whether one of the same kind is.
        if (std::find(listenedCollections.begin(), listenedCollections.end(), entry) !=
            listenedCollections.end()) {
            continue;
        }
        entry->OnLevelChangedEvent.AddListener(this, &WarriorsLimitUpgradeButton::OnCollectionLevelChanged);
        // Holding the shared pointer keeps the entry alive until StopListening has removed the
        // listener from it.
        listenedCollections.push_back(entry);
    }
}

void WarriorsLimitUpgradeButton::OnLevelUp(const std::string& /*collection*/, const int& /*level*/) {
    Recompute();
}

void WarriorsLimitUpgradeButton::OnCollectionLevelChanged(const Battle::CollectionData& /*entry*/) {
    Recompute();
}

// Which resource changed and by how much is ignored, since any of them may occur in a price.
void WarriorsLimitUpgradeButton::OnResourceChanged(const std::string& /*id*/, const double& /*amount*/) {
    Recompute();
}

void WarriorsLimitUpgradeButton::StopListening() {
    // The click was bound in Awake, so it is removed even if Start never ran.
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.RemoveListener(this, &WarriorsLimitUpgradeButton::ShowPopup);
    }
    if (!started) {
        return;
    }
    // Cleared before the removals, so a second call stops at the check above.
    started = false;
    if (WarriorsLimitsPopup* target = popup.Get()) {
        target->OnLevelUpEvent.RemoveListener(this, &WarriorsLimitUpgradeButton::OnLevelUp);
    }
    if (resources != nullptr) {
        resources->OnResourceChanged.RemoveListener(this, &WarriorsLimitUpgradeButton::OnResourceChanged);
        resources->OnResourceAdded.RemoveListener(this, &WarriorsLimitUpgradeButton::OnResourceChanged);
    }
    for (const auto& entry : listenedCollections) {
        entry->OnLevelChangedEvent.RemoveListener(this,
                                                  &WarriorsLimitUpgradeButton::OnCollectionLevelChanged);
    }
    // Releases the shared hold on the entries, which is possible only once their listeners are
    // gone.
    listenedCollections.clear();
}

} // namespace Game::Location::Limits
