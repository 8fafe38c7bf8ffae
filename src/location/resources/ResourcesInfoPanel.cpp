/*
 * Keeps one on-screen amount in step with the wallet. Inject finds the wallet, Start subscribes to
 * its three events and shows the current amount, and later events reach Show after being filtered
 * by resource id. Show either hands the change to the counter widget or writes the text itself.
 */
#include "location/resources/ResourcesInfoPanel.h"

#include "economy/ResourcesController.h"
#include "engine/core/GameObject.h"
#include "engine/core/text/NumberFormat.h"
#include "engine/di/Container.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/UiCounter.h"

namespace Game::Location::Resources {

void ResourcesInfoPanel::Inject(Engine::DI::Container& container) {
    // Runs before the pointer is replaced, since the listeners must be removed from the wallet
    // they were added to.
    StopListening();
    resources = container.TryResolve<Economy::ResourcesController>();
}

std::string ResourcesInfoPanel::IconText() const {
    return useResourceIcon ? "<sprite name=" + currentResource + "> " : std::string();
}

void ResourcesInfoPanel::Start() {
    if (resources == nullptr) {
        return;
    }
    resources->OnResourceAdded.AddListener(this, &ResourcesInfoPanel::OnResourceAddedOrChanged);
    resources->OnResourceChanged.AddListener(this, &ResourcesInfoPanel::OnResourceAddedOrChanged);
    resources->OnResourceRemoved.AddListener(this, &ResourcesInfoPanel::OnResourceRemoved);
    listening = true;
    // The opening amount is set without counting up from zero.
    Show(resources->GetResource(currentResource), false);
}

void ResourcesInfoPanel::OnDestroy() {
    StopListening();
}

void ResourcesInfoPanel::OnResourceAddedOrChanged(const std::string& id, const double& amount) {
    if (id != currentResource) {
        return;
    }
    if (Engine::UI::Text* label = coinsLabel.Get()) {
        label->gameObject().SetActive(true);
    }
    Show(amount, true);
}

void ResourcesInfoPanel::OnResourceRemoved(const std::string& id, const double& /*amount*/) {
    if (id != currentResource) {
        return;
    }
    if (Engine::UI::Text* label = coinsLabel.Get()) {
        label->gameObject().SetActive(false);
    }
}

void ResourcesInfoPanel::Show(double amount, bool count) {
    // The old amount is saved before it is overwritten, as the count starts from it: going from 10
    // to 25 counts 10 to 25, while the opening call counts 25 to 25.
    const double previous = shownAmount;
    shownAmount = amount;
    UI::UiCounter* running = counter.Get();
    if (running != nullptr) {
        running->prefix = IconText();
        running->Count(static_cast<float>(count ? previous : amount), static_cast<float>(amount));
        // The counter, when present, is in charge of the text, so the label is not written here as
        // well.
        return;
    }
    if (Engine::UI::Text* label = coinsLabel.Get()) {
        label->text = IconText() + Engine::Text::FormatDouble(amount);
    }
}

void ResourcesInfoPanel::StopListening() {
    // The flag makes repeated calls harmless and covers a panel destroyed before Start.
    if (!listening || resources == nullptr) {
        return;
    }
    resources->OnResourceAdded.RemoveListener(this, &ResourcesInfoPanel::OnResourceAddedOrChanged);
    resources->OnResourceChanged.RemoveListener(this, &ResourcesInfoPanel::OnResourceAddedOrChanged);
    resources->OnResourceRemoved.RemoveListener(this, &ResourcesInfoPanel::OnResourceRemoved);
    listening = false;
}

} // namespace Game::Location::Resources
