/*
 * Ties a panel's active flag to the location phase in the progress record. Inject subscribes the
 * handler and runs it with the current phase; later changes reach the same handler, which asks
 * IsShownOn.
 */
#include "progress/HideablePanel.h"

#include "engine/di/Container.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveExtensions.h"

namespace Game::Progress {

using Progress::LocationState;

HideablePanel::~HideablePanel() {
    // A panel hidden before it ever woke gets no OnDestroy; the record outlives it, so let go here too.
    StopListening();
}

void HideablePanel::Inject(Engine::DI::Container& container) {
    // A repeated Inject would otherwise leave the handler on the earlier value as well.
    StopListening();
    auto* progressSlot = container.Resolve<Persistence::Storage>().Get<ProgressSlot>();
    if (progressSlot == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::UI, this, "ProgressSlot not found!");
        return;
    }
    slot = progressSlot->LocationState;
    Game::Reactive::ReactiveExtensions::SubscribeAndCall<LocationState>(
        *slot, this, &HideablePanel::OnLocationStateHandler);
}

void HideablePanel::OnDestroy() {
    StopListening();
}

void HideablePanel::OnLocationStateChanged(const LocationState& /*state*/) {}

void HideablePanel::OnLocationStateHandler(const LocationState& state) {
    gameObject().SetActive(IsShownOn(state));
    OnLocationStateChanged(state);
}

void HideablePanel::StopListening() {
    if (!slot) {
        return;
    }
    Game::Reactive::ReactiveExtensions::Unsubscribe<LocationState>(*slot, this,
                                                                   &HideablePanel::OnLocationStateHandler);
    // The empty pointer makes further calls return early, so OnDestroy followed by the destructor
    // unsubscribes once.
    slot.reset();
}

} // namespace Game::Progress
