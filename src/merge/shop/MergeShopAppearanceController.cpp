/*
 * Listens to the location's phase and turns it into calls on the two shop controllers. Starting
 * subscribes to the phase value and handles the current phase at once; disposing unsubscribes. Two
 * of the phases restock the shop and then advance the phase themselves, so this class both follows
 * the value and writes it.
 */
#include "merge/shop/MergeShopAppearanceController.h"

#include "engine/di/Container.h"
#include "logging/Log.h"
#include "merge/IMergeShopController.h"
#include "merge/IMergeUnitsShopController.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game::Merge {

using Progress::LocationState;

// Storage may be missing, which is handled on start; both shop controllers are bound to references
// and so must be registered beforehand.
MergeShopAppearanceController::MergeShopAppearanceController(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()), shop(container.Resolve<IMergeShopController>()),
      unitsShop(container.Resolve<IMergeUnitsShopController>()) {}

MergeShopAppearanceController::~MergeShopAppearanceController() {
    Dispose();
}

void MergeShopAppearanceController::Start() {
    auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    if (progress == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::Merge,
                                 "ProgressSlot not found: the shop does not follow the location.");
        return;
    }
    locationState = progress->LocationState;
    // Subscribed before the first reaction, because that reaction may itself change the phase and
    // the listener has to hear of it.
    locationState->OnChanged().AddListener(this, &MergeShopAppearanceController::OnLocationStateChanged);
    OnLocationStateChanged(locationState->Value());
}

void MergeShopAppearanceController::Dispose() {
    // Resetting the pointer makes a second call harmless, which matters because the destructor
    // disposes again.
    if (locationState) {
        locationState->OnChanged().RemoveListener(this,
                                                  &MergeShopAppearanceController::OnLocationStateChanged);
        locationState.reset();
    }
}

void MergeShopAppearanceController::OnLocationStateChanged(const LocationState& state) {
    switch (state) {
    case LocationState::LocationStarted:
    case LocationState::CellsPlaced:
        unitsShop.RerollShop();
        // Set after the restock, so the waiting phase, which shows the shop, begins with the new
        // units in place. The state argument is not read afterwards, as it may refer to the value
        // just changed.
        locationState->SetValue(LocationState::WaitingBattle);
        break;
    case LocationState::WaitingBattle:
        shop.ShowShop();
        break;
    case LocationState::WaitingChoosingCells:
        shop.ClearShopArea();
        break;
    default: // BattleInProgress, WaitingPlacingCells
        shop.HideShop();
        break;
    }
}

} // namespace Game::Merge
