/*
 * Plays the scenarios one after another from the step saved in TutorialSlot. TryStartScenario
 * finds the scenario by id and subscribes to it; its finished event leads to OnFinishedHandler,
 * which advances the saved step and tries the next id, until the id exceeds the highest one and
 * the tutorial is marked completed. Apart from this chain, a merge is recorded in the slot
 * whichever scenario is running. Init must run after Inject, which supplies the storage.
 */
#include "tutorial/TutorialController.h"

#include "engine/di/Container.h"
#include "logging/Log.h"
#include "merge/drag/MergeDragViewController.h"
#include "persistence/Storage.h"
#include "tutorial/BaseTutorialScenario.h"
#include "tutorial/TutorialSlot.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Tutorial {

using Logging::Log;
using Logging::LogTag;

void TutorialController::Inject(Engine::DI::Container& container) {
    storage = container.TryResolve<Persistence::Storage>();
}

void TutorialController::Init() {
    slot = storage == nullptr ? nullptr : storage->Get<TutorialSlot>();
    if (slot == nullptr) {
        Log::TraceError(LogTag::Common, this, "TutorialSlot not found!");
        return;
    }
    const bool anyScenario = std::any_of(scenarios.begin(), scenarios.end(),
                                         [](const Engine::Ref<BaseTutorialScenario>& s) { return bool(s); });
    // Without the first check a scene with no scenarios would complete the saved tutorial, since
    // lastId would stay at -1, below step 0.
    if (!anyScenario || slot->IsTutorialCompleted) {
        return;
    }
    TryStartScenario(slot->TutorialStep);
    // Listening begins now and not with the merge lesson, so a merge made during an earlier lesson
    // is recorded too.
    if (Merge::MergeDragViewController* drag = mergeDragViewController.Get();
        drag != nullptr && !slot->isMerged) {
        drag->OnMergedEvent.AddListener(this, &TutorialController::OnMergedHandler);
        listensToMerges = true;
    }
}

void TutorialController::TryStartScenario(int id) {
    int lastId = -1;
    for (const auto& scenario : scenarios) {
        if (scenario) {
            lastId = std::max(lastId, scenario->Id());
        }
    }
    // With ids 0 and 1, step 2 completes the tutorial; with ids 0 and 2, step 1 is a gap and gets
    // only the warning below.
    if (lastId < id) {
        slot->CompleteTutorial();
        Log::Trace(LogTag::Common, this, "TutorialController: the tutorial is completed");
        return;
    }
    const auto found = std::find_if(scenarios.begin(), scenarios.end(),
                                    [id](const auto& scenario) { return scenario && scenario->Id() == id; });
    if (found == scenarios.end()) {
        Log::TraceWarning(
            LogTag::Common, this,
            fmt::format("TutorialController: no scenario has the id {0}; the tutorial waits here.", id));
        return;
    }
    BaseTutorialScenario& scenario = **found;
    // Both listeners must be in place before TryToShowTutorial, which can start or even finish the
    // scenario within the call.
    scenario.Init({this, &TutorialController::OnFinishedHandler});
    scenario.OnTutorialStartedEvent.RemoveListener(this, &TutorialController::OnStartedHandler);
    scenario.OnTutorialStartedEvent.AddListener(this, &TutorialController::OnStartedHandler);
    scenario.TryToShowTutorial();
}

void TutorialController::OnStartedHandler(const int& id) {
    scenarioId = id;
    Log::Trace(LogTag::Common, this, fmt::format("TutorialController: scenario {0} started", id));
    OnTutorialStartedEvent.Invoke(id);
}

void TutorialController::OnFinishedHandler(const int& id) {
    // Reset before the next try, whose started event may set a new id within this same call.
    scenarioId = -1;
    slot->IncTutorialStep();
    Log::Trace(LogTag::Common, this, fmt::format("TutorialController: scenario {0} finished", id));
    OnTutorialFinishedEvent.Invoke(id);
    TryStartScenario(id + 1);
}

void TutorialController::OnMergedHandler() {
    if (slot != nullptr) {
        slot->SetMerged();
    }
    StopListeningToMerges();
}

void TutorialController::StopListeningToMerges() {
    // A recorded merge has already ended the listening, so the later call from OnDestroy finds
    // nothing to do.
    if (!listensToMerges) {
        return;
    }
    listensToMerges = false;
    if (Merge::MergeDragViewController* drag = mergeDragViewController.Get()) {
        drag->OnMergedEvent.RemoveListener(this, &TutorialController::OnMergedHandler);
    }
}

void TutorialController::OnDestroy() {
    StopListeningToMerges();
    for (const auto& scenario : scenarios) {
        if (BaseTutorialScenario* live = scenario.Get()) {
            live->OnTutorialStartedEvent.RemoveListener(this, &TutorialController::OnStartedHandler);
            live->OnTutorialFinishedEvent.RemoveListener(this, &TutorialController::OnFinishedHandler);
        }
    }
}

} // namespace Game::Tutorial
