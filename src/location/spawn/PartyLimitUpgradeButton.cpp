/*
 * Sells merge-limit levels through one button. Inject subscribes to the wallet, Awake binds the
 * click, and Start draws the first state and follows language changes. Clicks, coin changes and
 * language changes all end in Refresh, which reads the level and price afresh from the units
 * controller, so no copy of them is kept here.
 */
#include "location/spawn/PartyLimitUpgradeButton.h"

#include "economy/ResourcePrice.h"
#include "economy/ResourcesController.h"
#include "engine/di/Container.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "merge/MergeGridUnitsController.h"
#include "ui/Widgets/ButtonView.h"

namespace Game::Location::Spawn {

PartyLimitUpgradeButton::~PartyLimitUpgradeButton() {
    StopListening();
}

void PartyLimitUpgradeButton::Inject(Engine::DI::Container& container) {
    // A repeated injection first leaves the old wallet; otherwise each coin change would be
    // handled twice.
    StopListening();
    units = container.TryResolve<Merge::MergeGridUnitsController>();
    resources = container.TryResolve<Economy::ResourcesController>();
    if (resources != nullptr) {
        resources->OnResourceChanged.AddListener(this, &PartyLimitUpgradeButton::OnResourceChanged);
        resources->OnResourceAdded.AddListener(this, &PartyLimitUpgradeButton::OnResourceChanged);
        listening = true;
    }
}

void PartyLimitUpgradeButton::Awake() {
    if (UI::ButtonView* view = buttonView.Get()) {
        view->SetButtonClickAction(Engine::Action(this, &PartyLimitUpgradeButton::OnUpgradeClick));
    }
}

void PartyLimitUpgradeButton::Start() {
    Refresh();
    languageFollower.Follow([this] { Refresh(); });
}

void PartyLimitUpgradeButton::OnDestroy() {
    StopListening();
}

bool PartyLimitUpgradeButton::CanUpgrade() const {
    return units != nullptr && units->HasEnoughResourcesForUpgrade();
}

void PartyLimitUpgradeButton::OnUpgradeClick() {
    // Affordability is checked again at the press, and the redraw follows whether or not a level
    // was bought, because the next price or the end of the line may now apply.
    if (CanUpgrade()) {
        units->TryUpgradeMergeLimit();
    }
    Refresh();
}

void PartyLimitUpgradeButton::Refresh() {
    UI::ButtonView* view = buttonView.Get();
    if (view == nullptr) {
        return;
    }
    // A missing units controller is shown like a finished line: the maximum label and a button
    // that can't be pressed. This return also keeps CoinsNextPrice from being asked once there is
    // no next level.
    if (units == nullptr || units->IsUpgradeMax()) {
        view->SetPriceLabel(Localization::Localizator::Get(Localization::TextKeys::LimitsMax));
        view->SetButtonInteractableColor(false, true, false);
        return;
    }
    view->SetPriceLabel(Economy::ResourcePrice::Label({{PriceResource, units->CoinsNextPrice()}}));
    view->SetButtonInteractableColor(CanUpgrade(), true, false);
}

void PartyLimitUpgradeButton::OnResourceChanged(const std::string& id, const double& /*amount*/) {
    if (id == PriceResource) {
        Refresh();
    }
}

void PartyLimitUpgradeButton::StopListening() {
    if (resources != nullptr && listening) {
        resources->OnResourceChanged.RemoveListener(this, &PartyLimitUpgradeButton::OnResourceChanged);
        resources->OnResourceAdded.RemoveListener(this, &PartyLimitUpgradeButton::OnResourceChanged);
    }
    // Cleared so that the destructor, running after OnDestroy, finds nothing left to remove.
    listening = false;
}

} // namespace Game::Location::Spawn
