#include "progress/HideablePanel.h"

#include "engine/di/Container.h"
#include "logging/Log.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "reactive/ReactiveExtensions.h"

namespace Game::UI {

using Data::LocationState;

HideablePanel::~HideablePanel() {
    // A panel hidden before it ever woke gets no OnDestroy; the record outlives it, so let go here too.
    StopListening();
}

void HideablePanel::Inject(Engine::DI::Container& container) {
    StopListening();
    auto* progressSlot = container.Resolve<Vantorix::Persistence::Storage>().Get<Data::ProgressSlot>();
    if (progressSlot == nullptr) {
        ::Core::Logger::Log::TraceError(::Core::Logger::LogTag::UI, this, "ProgressSlot not found!");
        return;
    }
    slot = progressSlot->LocationState;
    ::Core::Extensions::ReactiveExtensions::SubscribeAndCall<LocationState>(
        *slot, this, &HideablePanel::OnLocationStateHandler);
}

void HideablePanel::OnDestroy() {
    StopListening();
}

void HideablePanel::OnLocationStateChanged(const LocationState& /*state*/) {}

void HideablePanel::OnLocationStateHandler(const LocationState& state) {
    gameObject().SetActive(state == showOnLocationState);
    OnLocationStateChanged(state);
}

void HideablePanel::StopListening() {
    if (!slot) {
        return;
    }
    ::Core::Extensions::ReactiveExtensions::Unsubscribe<LocationState>(
        *slot, this, &HideablePanel::OnLocationStateHandler);
    slot.reset();
}

} // namespace Game::UI
