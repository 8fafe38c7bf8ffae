/*
 * Ties the reroll button to the wallet and the location phase. Inject must run before Awake, which
 * reads the storage, the wallet and the price it collected. Awake applies the current state and
 * subscribes; from then on phase changes switch the button's visibility and resource changes
 * refresh its colour. A click runs Reroll, and OnDestroy removes the same listeners and click
 * action.
 */
#include "merge/shop/RerollMergeShopButton.h"

#include "balance/BalanceContainer.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "merge/IMergeUnitsShopController.h"
#include "merge/shop/MergeShopInfo.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/ButtonView.h"

#include <fmt/format.h>

namespace Game::Merge {

using Progress::LocationState;

void RerollMergeShopButton::Inject(Engine::DI::Container& container) {
    storage = container.TryResolve<Persistence::Storage>();
    resources = container.TryResolve<Economy::ResourcesController>();
    unitsShop = container.TryResolve<IMergeUnitsShopController>();
    const auto* balance = container.TryResolve<Balance::BalanceContainer>();
    const auto* shop = balance == nullptr ? nullptr : balance->Get<MergeShopInfo>();
    // Without a shop table the button still gets a price, the table type's default.
    rerollPrice = shop == nullptr ? MergeShopInfo::DefaultRerollPrice : shop->RerollPrice();
}

void RerollMergeShopButton::Awake() {
    auto* progress = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    buttonView = GetComponent<UI::ButtonView>();
    if (buttonView != nullptr) {
        buttonView->SetPriceLabel(fmt::format("<sprite name=coin>{0}", rerollPrice));
        buttonView->SetButtonClickAction(Engine::Action(this, &RerollMergeShopButton::Reroll));
    }
    if (progress != nullptr) {
        // Holding a shared pointer to this value lets OnDestroy unsubscribe from the very object
        // subscribed to, even if the progress record holds another by then.
        locationState = progress->LocationState;
        locationState->OnChanged().AddListener(this, &RerollMergeShopButton::OnLocationStateChanged);
        // Applies the phase already in force, so the visibility does not wait for the next change.
        OnLocationStateChanged(locationState->Value());
    }
    if (resources != nullptr) {
        resources->OnResourceAdded.AddListener(this, &RerollMergeShopButton::OnResourceChanged);
        resources->OnResourceChanged.AddListener(this, &RerollMergeShopButton::OnResourceChanged);
    }
    Refresh();
}

void RerollMergeShopButton::OnDestroy() {
    if (buttonView != nullptr) {
        buttonView->RemoveButtonClickAction(Engine::Action(this, &RerollMergeShopButton::Reroll));
    }
    if (locationState) {
        locationState->OnChanged().RemoveListener(this, &RerollMergeShopButton::OnLocationStateChanged);
        locationState.reset();
    }
    if (resources != nullptr) {
        resources->OnResourceAdded.RemoveListener(this, &RerollMergeShopButton::OnResourceChanged);
        resources->OnResourceChanged.RemoveListener(this, &RerollMergeShopButton::OnResourceChanged);
    }
}

void RerollMergeShopButton::OnLocationStateChanged(const LocationState& state) {
    if (buttonView != nullptr) {
        buttonView->SetActive(state == LocationState::WaitingBattle);
    }
}

// The id is ignored, so a change of some other resource also repeats the coin check, with the same
// result.
void RerollMergeShopButton::OnResourceChanged(const std::string& /*id*/, const double& /*amount*/) {
    Refresh();
}

void RerollMergeShopButton::Refresh() {
    // A missing wallet counts as being unable to pay.
    const bool canPay = resources != nullptr && resources->HasEnoughResource(PriceResource, rerollPrice);
    if (buttonView != nullptr) {
        buttonView->SetButtonInteractableColor(canPay, true, false);
    }
}

// Both collaborators are checked before paying, so no coins are taken when there is no shop to
// restock.
void RerollMergeShopButton::Reroll() {
    if (resources == nullptr || unitsShop == nullptr) {
        return;
    }
    // Payment is adding a negative amount: a price of 10 adds -10. The result decides whether the
    // shop restocks, whatever colour the button had.
    if (resources->TryAddResource(PriceResource, -rerollPrice)) {
        unitsShop->RerollShop();
    }
}

} // namespace Game::Merge
