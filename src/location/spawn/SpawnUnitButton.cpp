/*
 * Drives a button that first sells a unit kind and, once the kind is opened, spawns its units up
 * to a limit. Init sets the kind, price and limit, and UpdateMaxCount moves the button between the
 * two states. While unopened it listens to the wallet, because its background depends on what the
 * player can pay; once opened, the background depends on the presses left. A click is checked
 * against the state, the button's own limit and the panel's party limit before anything is
 * spawned.
 */
#include "location/spawn/SpawnUnitButton.h"

#include "balance/BalanceContainer.h"
#include "balance/UnitIconName.h"
#include "battle/BattleSlot.h"
#include "economy/ResourcePrice.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "merge/MergeGridUnitsController.h"
#include "persistence/Storage.h"
#include "services/audio/ISoundPlayer.h"
#include "ui/Widgets/TooltipView.h"

#include <fmt/format.h>

namespace Game::Location::Spawn {

using Economy::ResourcePrice;

SpawnUnitButton::~SpawnUnitButton() {
    // A button destroyed before it woke gets no OnDestroy; the resources controller outlives it.
    StopListening();
}

void SpawnUnitButton::Inject(Engine::DI::Container& container) {
    units = container.TryResolve<Merge::MergeGridUnitsController>();
    resources = container.TryResolve<Economy::ResourcesController>();
    soundPlayer = container.TryResolve<Services::ISoundPlayer>();
    balance = container.TryResolve<Balance::BalanceContainer>();
    storage = container.TryResolve<Persistence::Storage>();
}

void SpawnUnitButton::Awake() {
    button = GetComponent<Engine::UI::Button>();
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.AddListener(this, &SpawnUnitButton::OnSpawnButtonClick);
    }
    HideTooltip();
}

void SpawnUnitButton::OnDestroy() {
    StopListening();
}

// Reached from both OnDestroy and the destructor, so each step has to bear being run twice: the
// button reference is checked, and the wallet listeners are guarded by a flag.
void SpawnUnitButton::StopListening() {
    if (Engine::UI::Button* clickable = button.Get()) {
        clickable->onClick.RemoveListener(this, &SpawnUnitButton::OnSpawnButtonClick);
    }
    ListenToResources(false);
}

void SpawnUnitButton::Init(SpawnUnitsPanel& spawnUnitsPanel, Balance::EntityType type, int maxCount,
                           Price openingPrice) {
    panel = spawnUnitsPanel;
    unitType = type;
    // Price and count are set before UpdateMaxCount, whose redraw reads both of them.
    price = std::move(openingPrice);
    currentCount = 0;
    UpdateMaxCount(maxCount);
    if (Engine::UI::Image* picture = icon.Get()) {
        picture->sprite = Balance::UnitIconName(balance, Balance::ToString(type));
    }
}

void SpawnUnitButton::UpdateMaxCount(int maxCount) {
    currentMaxCount = maxCount;
    RefreshCounter();
    // Comes after the new maximum is stored, because the opened state is read again here. Opening
    // the kind therefore also ends the wallet subscription.
    ListenToResources(!isOpened());
}

void SpawnUnitButton::ResetCounter() {
    // Only the presses are given back; the maximum, and with it the opened state, stays.
    currentCount = 0;
    RefreshCounter();
}

void SpawnUnitButton::RefreshCounter() {
    // The outer locked view is off and the outer opened view on in both states; the two inner
    // views below tell an unopened kind from an opened one.
    if (Engine::GameObject* outer = locked.Get()) {
        outer->SetActive(false);
    }
    if (Engine::GameObject* outer = opened.Get()) {
        outer->SetActive(true);
    }
    if (Engine::GameObject* view = openedDefaultView.Get()) {
        view->SetActive(isOpened());
    }
    if (Engine::GameObject* view = openedFirstView.Get()) {
        view->SetActive(!isOpened());
    }
    // An empty price leaves the label's present text alone.
    if (!isOpened() && !price.empty()) {
        if (Engine::UI::Text* label = priceLabel.Get()) {
            label->text = ResourcePrice::Label(price);
        }
    }
    if (isOpened()) {
        if (Engine::UI::Text* label = counterLabel.Get()) {
            // Shows the presses left, not those used: with a maximum of 5 and 2 presses made it
            // reads 3/5.
            label->text = fmt::format("{0}/{1}", currentMaxCount - currentCount, currentMaxCount);
        }
    }
    RefreshBackground();
}

void SpawnUnitButton::RefreshBackground() {
    Engine::UI::Image* back = iconBack.Get();
    if (back == nullptr) {
        return;
    }
    // An opened button goes by its remaining presses alone. The party limit is not part of this
    // picture, so a press that looks possible can still end in the party limit tooltip.
    const bool canPress = isOpened() ? currentMaxCount - currentCount > 0 : HasEnoughResources();
    back->sprite = canPress ? enableSpawnSprite : disableSpawnSprite;
}

bool SpawnUnitButton::HasEnoughResources() const {
    if (resources == nullptr) {
        // Without a wallet nothing counts as affordable, so BuyKind stops at its first check.
        return false;
    }
    return ResourcePrice::IsAffordable(*resources, price);
}

void SpawnUnitButton::HideTooltip() {
    if (UI::TooltipView* tooltip = infoTooltip.Get()) {
        tooltip->Hide(true);
    }
}

void SpawnUnitButton::ShowTooltip(const std::string& text) {
    // The panel clears the tooltips of all its buttons first, so that this one stands alone; a
    // button without a panel can clear only its own.
    if (SpawnUnitsPanel* owner = panel.Get()) {
        owner->HideAllButtonsTooltips();
    } else {
        HideTooltip();
    }
    if (UI::TooltipView* tooltip = infoTooltip.Get()) {
        tooltip->Show(text, false);
    }
}

void SpawnUnitButton::OnSpawnButtonClick() {
    // An unopened kind is handled first, so a press on it buys and never spawns in the same click.
    if (!isOpened()) {
        PlayClip(buttonClickClip);
        BuyKind();
        return;
    }
    // The button's own limit is tested before the party limit, so when both are reached the player
    // is told about the unit limit.
    if (currentCount >= currentMaxCount) {
        PlayClip(buttonClickClip);
        ShowTooltip(Localization::Localizator::Get(Localization::TextKeys::SpawnUnitLimitReached));
        return;
    }
    const SpawnUnitsPanel* owner = panel.Get();
    // No panel counts as no room in the party.
    if (owner == nullptr || !owner->IsSpawnAvailable()) {
        PlayClip(buttonClickClip);
        ShowTooltip(Localization::Localizator::Get(Localization::TextKeys::SpawnPartyLimitReached));
        return;
    }
    PlayClip(spawnClip);
    if (units != nullptr) {
        units->TrySpawnUnit(unitType, 1);
    }
    // Counted also when the board had no room: the press was spent.
    ++currentCount;
    RefreshCounter();
}

void SpawnUnitButton::BuyKind() {
    if (!HasEnoughResources()) {
        ShowTooltip(ResourcePrice::ShortageText(price));
        return;
    }
    // The payment can still be refused; then no level is gained and the button stays as it is.
    if (resources == nullptr || !ResourcePrice::TryPay(*resources, price)) {
        return;
    }
    auto* battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    if (battleSlot == nullptr) {
        return;
    }
    // The level change comes back through the panel, which opens this button.
    battleSlot->LevelUpCollection(Balance::ToString(unitType));
}

void SpawnUnitButton::PlayClip(const std::shared_ptr<const Engine::AudioClip>& clip) {
    if (clip && soundPlayer != nullptr) {
        soundPlayer->PlaySound(clip);
    }
}

void SpawnUnitButton::OnResourceChanged(const std::string& /*id*/, const double& /*amount*/) {
    // Neither the price text nor the counter depends on the wallet, so only the background is
    // redrawn. The id is ignored because a price may hold more than one resource.
    RefreshBackground();
}

void SpawnUnitButton::ListenToResources(bool listen) {
    // Asking for the present state does nothing, so repeated UpdateMaxCount calls don't add the
    // same listener again.
    if (resources == nullptr || listen == listeningToResources) {
        return;
    }
    listeningToResources = listen;
    if (listen) {
        resources->OnResourceChanged.AddListener(this, &SpawnUnitButton::OnResourceChanged);
        resources->OnResourceAdded.AddListener(this, &SpawnUnitButton::OnResourceChanged);
    } else {
        resources->OnResourceChanged.RemoveListener(this, &SpawnUnitButton::OnResourceChanged);
        resources->OnResourceAdded.RemoveListener(this, &SpawnUnitButton::OnResourceChanged);
    }
}

} // namespace Game::Location::Spawn
