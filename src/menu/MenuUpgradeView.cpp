/*
 * Fills one row of the upgrade track and sells its upgrade for stars. Init is the entry point: it
 * stores the row's data and the two economy objects it works on, subscribes to resource events,
 * writes the texts and sets the buy button's state. Each resource event then re-evaluates that
 * button. A click pays first, records the upgrade in the slot second, and last runs the callback
 * given to Init, which lets the owner set its rows up again.
 */
#include "menu/MenuUpgradeView.h"

#include "balance/TextCase.h"
#include "economy/GlobalUpgradesSlot.h"
#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"

#include <array>
#include <utility>

namespace Game::Menu {

namespace {

// An empty reference is skipped, which is what makes the optional objects of a row optional.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* target = object.Get()) {
        target->SetActive(active);
    }
}

/// The stats a row may raise, in the order the first one above 0 is chosen; the attack otherwise.
std::array<std::pair<std::string_view, float>, 4> ShownStats(const Economy::UpgradeInfo& info) {
    namespace Keys = Localization::TextKeys;
    return {{{Keys::Health, info.Health},
             {Keys::Armor, info.Armor},
             {Keys::AttackRate, info.AttackRate},
             {Keys::AbilityCooldown, info.AbilityCooldown}}};
}

} // namespace

// The first stat above 0 wins, so a row with Health 0, Armor 5 and Attack 10 is named after the
// armor. StatText walks the same list, which keeps the name and the number about the same stat; a
// change to the order belongs in ShownStats.
std::string_view MenuUpgradeView::StatName(const Economy::UpgradeInfo& info) {
    for (const auto& [name, value] : ShownStats(info)) {
        if (value > 0.0f) {
            return name;
        }
    }
    return Localization::TextKeys::Attack;
}

std::string MenuUpgradeView::StatText(const Economy::UpgradeInfo& info) {
    for (const auto& [name, value] : ShownStats(info)) {
        if (value > 0.0f) {
            return "+" + Engine::Text::FormatFixed(value, 0) + "%";
        }
    }
    // The attack column is a percentage like the others, so it is written as one.
    return "+" + Engine::Text::FormatFixed(info.Attack, 0) + "%";
}

void MenuUpgradeView::Awake() {
    if (Engine::UI::Button* button = buyButton.Get()) {
        button->onClick.AddListener(this, &MenuUpgradeView::OnClick);
    }
}

void MenuUpgradeView::OnDestroy() {
    if (Engine::UI::Button* button = buyButton.Get()) {
        button->onClick.RemoveListener(this, &MenuUpgradeView::OnClick);
    }
    StopListening();
}

void MenuUpgradeView::Init(Economy::ResourcesController* resources, Economy::GlobalUpgradesSlot* upgradesSlot,
                           const Economy::UpgradeInfo& info, bool showPanel, bool levelReached,
                           Refresh onBought) {
    // This has to run while resourcesController still points to the old controller. After the
    // assignment below, StopListening would address the new one and leave the old subscriptions in
    // place.
    if (resources != resourcesController) {
        StopListening();
    }
    resourcesController = resources;
    globalUpgradesSlot = upgradesSlot;
    upgradeInfo = info;
    refresh = std::move(onBought);
    showBuyPanel = showPanel;
    SetActive(buyPanel, showBuyPanel);
    SetActive(canBuyGo, levelReached);
    // Reached but not the next one to buy: bought already.
    SetActive(boughtMark, levelReached && !showBuyPanel);

    // Init runs again whenever the track refreshes; the flag keeps the three subscriptions from
    // being added a second time.
    if (resourcesController != nullptr && !listening) {
        resourcesController->OnResourceChanged.AddListener(this, &MenuUpgradeView::OnResourceEvent);
        resourcesController->OnResourceAdded.AddListener(this, &MenuUpgradeView::OnResourceEvent);
        resourcesController->OnResourceRemoved.AddListener(this, &MenuUpgradeView::OnResourceEvent);
        listening = true;
    }

    const std::string_view name = StatName(upgradeInfo);
    const std::string text = StatText(upgradeInfo);
    if (Engine::UI::Text* label = statLabel.Get()) {
        label->text = text;
    }
    // A hidden panel keeps its old title and price, since both are written again when Init next
    // shows it.
    if (showBuyPanel) {
        if (Engine::UI::Text* label = title.Get()) {
            label->text = Localization::Localizator::Get(name) + " " + text;
        }
        if (Engine::UI::Text* label = buyButtonLabel.Get()) {
            label->text = Engine::Text::FormatFixed(Price(), 0);
        }
    }
    // Reads the panel flag, the price and the controller stored above, so it has to follow them.
    UpdateBuyButton();
    SetIcons(name);
}

// Only the first entry of the price list counts.
float MenuUpgradeView::Price() const {
    return HasPrice() ? upgradeInfo.Price.front().Value : 0.0f;
}

// Reports the state left by the last UpdateBuyButton instead of comparing stars and price again;
// without a button the answer is false.
bool MenuUpgradeView::CanBuy() const {
    const Engine::UI::Button* button = buyButton.Get();
    return button != nullptr && button->interactable();
}

void MenuUpgradeView::OnClick() {
    // The click checks all conditions itself and does not rely on the button having been disabled.
    if (!showBuyPanel || !HasPrice() || resourcesController == nullptr || globalUpgradesSlot == nullptr) {
        return;
    }
    if (globalUpgradesSlot->IsBought(upgradeInfo.Id) ||
        resourcesController->GetResource(StarResource) < Price()) {
        return;
    }
    // Paying is adding a negative amount. When it is refused, the method leaves before the upgrade
    // is recorded.
    if (!resourcesController->TryAddResource(StarResource, -static_cast<double>(Price()))) {
        return;
    }
    globalUpgradesSlot->UpgradesBought.push_back(upgradeInfo.Id);
    globalUpgradesSlot->SetDirty();
    if (refresh) {
        refresh();
    }
}

// The resource's id is ignored: a change of any resource simply recomputes the button from the
// current stars.
void MenuUpgradeView::OnResourceEvent(const std::string& /*id*/, const double& /*amount*/) {
    UpdateBuyButton();
}

void MenuUpgradeView::UpdateBuyButton() {
    Engine::UI::Button* button = buyButton.Get();
    if (button == nullptr) {
        return;
    }
    const double stars =
        resourcesController == nullptr ? 0.0 : resourcesController->GetResource(StarResource);
    button->SetInteractable(showBuyPanel && HasPrice() && stars >= Price());
}

void MenuUpgradeView::SetIcons(std::string_view statName) {
    if (sprites.empty()) {
        return;
    }
    std::string sprite = sprites.front();
    for (const std::string& candidate : sprites) {
        // Both sides are lowercased, so the case of sprite names does not matter.
        if (Balance::TextCase::ToLowerInvariant(candidate).find(
                Balance::TextCase::ToLowerInvariant(statName)) != std::string::npos) {
            sprite = candidate;
            break;
        }
    }
    for (const Engine::Ref<Engine::UI::Image>& icon : icons) {
        if (Engine::UI::Image* image = icon.Get()) {
            image->sprite = sprite;
        }
    }
}

void MenuUpgradeView::StopListening() {
    // Clearing the flag even without a controller lets a later Init subscribe again, and makes
    // repeated calls harmless.
    if (!listening || resourcesController == nullptr) {
        listening = false;
        return;
    }
    resourcesController->OnResourceChanged.RemoveListener(this, &MenuUpgradeView::OnResourceEvent);
    resourcesController->OnResourceAdded.RemoveListener(this, &MenuUpgradeView::OnResourceEvent);
    resourcesController->OnResourceRemoved.RemoveListener(this, &MenuUpgradeView::OnResourceEvent);
    listening = false;
}

} // namespace Game::Menu
