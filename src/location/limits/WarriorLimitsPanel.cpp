/*
 * Shows one unit kind's level against its maximum and sells the next level. Inject supplies the
 * services, Init picks the kind and looks up its data, and Refresh copies level, maximum and price
 * into fields that the button look and the click handler then work from. Resource changes only
 * recolour the button, while a purchase raises the stored level, runs Refresh again and announces
 * the new level. Init therefore has to follow Inject, and Refresh has to follow a change of level
 * for the fields to be current.
 */
#include "location/limits/WarriorLimitsPanel.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleUnitsSpawnCountInfo.h"
#include "balance/UnitIconName.h"
#include "battle/BattleSlot.h"
#include "economy/ResourcePrice.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "ui/Widgets/ButtonView.h"
#include "ui/Widgets/TooltipView.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Location::Limits {

using Economy::ResourcePrice;

WarriorLimitsPanel::~WarriorLimitsPanel() {
    // A panel destroyed before it woke gets no OnDestroy; the resources controller outlives it.
    StopListening();
}

// A service that cannot be resolved stays null, and the lookups in Init and Refresh check for
// that.
void WarriorLimitsPanel::Inject(Engine::DI::Container& container) {
    resources = container.TryResolve<Economy::ResourcesController>();
    balance = container.TryResolve<Balance::BalanceContainer>();
    storage = container.TryResolve<Persistence::Storage>();
}

void WarriorLimitsPanel::Awake() {
    if (UI::TooltipView* hint = tooltip.Get()) {
        hint->Hide(true);
    }
    if (UI::ButtonView* view = upgradeButtonView.Get()) {
        // The click is bound here once, while the kind it buys for comes from the latest Init.
        view->SetButtonClickAction(Engine::Action(this, &WarriorLimitsPanel::OnUpgradeClick));
    }
}

void WarriorLimitsPanel::OnDestroy() {
    StopListening();
}

// May be called again for another kind: the lookups are redone, but the flag keeps the resource
// listeners from being added twice.
void WarriorLimitsPanel::Init(const std::string& kind) {
    collection = kind;
    const auto* progressSlot = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    // Without saved progress the limits of location 1 apply.
    location = progressSlot == nullptr ? 1 : progressSlot->CurrentLocation;
    unitsInfo = balance == nullptr ? nullptr : balance->Get<Balance::BattleUnitsSpawnCountInfo>();
    battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    if (resources != nullptr && !listeningToResources) {
        resources->OnResourceChanged.AddListener(this, &WarriorLimitsPanel::OnResourceChanged);
        // Both events lead to one handler, since either can change whether the price is
        // affordable.
        resources->OnResourceAdded.AddListener(this, &WarriorLimitsPanel::OnResourceChanged);
        listeningToResources = true;
    }
    Refresh();
}

// Rereads the level from the battle slot and redraws the whole row. If the slot or the kind's
// entry is missing, the row and the cached numbers stay as they were.
void WarriorLimitsPanel::Refresh() {
    const Battle::CollectionData* entry =
        battleSlot == nullptr ? nullptr : battleSlot->FindCollection(collection);
    if (entry == nullptr) {
        return;
    }
    if (Engine::UI::Image* icon = unitIcon.Get()) {
        icon->sprite = Balance::UnitIconName(balance, collection);
    }
    currentCount = entry->Level;
    // Reset before the lookup, so that a missing table or row does not leave the previous kind's
    // maximum. A maximum of 0 then makes isMaxLevel true and nothing can be bought.
    maxCount = 0;
    if (unitsInfo != nullptr) {
        unitsInfo->TryGetUnitMaxCount(location, collection, maxCount);
    }
    if (Engine::GameObject* panel = openedPanel.Get()) {
        panel->SetActive(currentCount > 0);
    }
    if (Engine::GameObject* panel = lockedPanel.Get()) {
        panel->SetActive(currentCount <= 0);
    }
    if (Engine::UI::Text* label = progressLabel.Get()) {
        // Level 2 of 5 reads as 2, an arrow and 3; level 5 of 5 reads as just 5.
        label->text = currentCount < maxCount
                          ? fmt::format("{0} <sprite name=ArrowRight> {1}", currentCount, currentCount + 1)
                          : fmt::format("{0}", maxCount);
    }
    if (Engine::UI::Image* bar = progress.Get()) {
        // A kind without levels in the table counts as complete rather than dividing by zero.
        bar->fillAmount =
            maxCount > 0
                ? std::clamp(static_cast<float>(currentCount) / static_cast<float>(maxCount), 0.0f, 1.0f)
                : 1.0f;
    }
    UI::ButtonView* view = upgradeButtonView.Get();
    // The price is not looked up at the maximum, as there is no next level. currentPrice keeps its
    // earlier value here, so isMaxLevel has to be checked before the price is used, as
    // OnUpgradeClick does.
    if (isMaxLevel()) {
        if (view != nullptr) {
            view->SetPriceLabel(Localization::Localizator::Get(Localization::TextKeys::LimitsMax));
            view->SetButtonInteractableColor(false, false, false);
        }
        return;
    }
    // Cleared first, so a failed lookup cannot leave the price of the level just bought.
    currentPrice.clear();
    if (unitsInfo != nullptr) {
        // Prices are keyed by the level being bought: at level 2 this asks for the price of level
        // 3.
        unitsInfo->TryGetPrice(location, collection, currentCount + 1, currentPrice);
    }
    if (view != nullptr && !currentPrice.empty()) {
        view->SetPriceLabel(ResourcePrice::Label(currentPrice));
    }
    RefreshButtonLook();
}

// Recolours from the cached price without a new lookup, which is enough when only the resources
// changed. At the maximum it leaves the look that Refresh set.
void WarriorLimitsPanel::RefreshButtonLook() {
    UI::ButtonView* view = upgradeButtonView.Get();
    if (view == nullptr || isMaxLevel()) {
        return;
    }
    // The look only: a refused press still reaches OnUpgradeClick, which tells why.
    view->SetButtonInteractableColor(HasEnoughResources(), false, false);
}

// False without a resources controller, which is what allows OnUpgradeClick to dereference the
// pointer after this check.
bool WarriorLimitsPanel::HasEnoughResources() const {
    return resources != nullptr && ResourcePrice::IsAffordable(*resources, currentPrice);
}

// The checks run from the final refusal to the temporary one: the maximum level first, then a
// shortage, each with its own tooltip. Only a successful payment leads on to the level-up.
void WarriorLimitsPanel::OnUpgradeClick() {
    if (isMaxLevel()) {
        ShowTooltip(Localization::Localizator::Get(Localization::TextKeys::LimitsMaxLevel));
        return;
    }
    if (!HasEnoughResources()) {
        ShowTooltip(ResourcePrice::ShortageText(currentPrice));
        return;
    }
    if (!ResourcePrice::TryPay(*resources, currentPrice) || battleSlot == nullptr) {
        return;
    }
    battleSlot->LevelUpCollection(collection);
    // Must run before the event: it reloads currentCount, so going from level 2 to 3 announces 3
    // and listeners find the row already updated.
    Refresh();
    OnLevelUpEvent.Invoke(collection, currentCount);
}

void WarriorLimitsPanel::ShowTooltip(const std::string& text) {
    if (UI::TooltipView* hint = tooltip.Get()) {
        hint->Show(text, false);
    }
}

void WarriorLimitsPanel::OnResourceChanged(const std::string& /*id*/, const double& /*amount*/) {
    RefreshButtonLook();
}

// Reached from both OnDestroy and the destructor; the flag turns the second call into a no-op.
void WarriorLimitsPanel::StopListening() {
    if (resources == nullptr || !listeningToResources) {
        return;
    }
    resources->OnResourceChanged.RemoveListener(this, &WarriorLimitsPanel::OnResourceChanged);
    resources->OnResourceAdded.RemoveListener(this, &WarriorLimitsPanel::OnResourceChanged);
    listeningToResources = false;
}

} // namespace Game::Location::Limits
