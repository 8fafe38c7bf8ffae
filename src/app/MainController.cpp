/*
 * Moves the saved progress on when a location ends and chooses the scene that follows. Awake
 * prepares the saved state and subscribes to the battle's done and fail events; handling either
 * one swaps that subscription for the exit event, whose handler loads the menu. The records are
 * thus already changed when the exit arrives. Two flags mirror the subscriptions and make handlers
 * ignore calls outside their phase. The cheats skip the events, change the location directly and
 * load a scene.
 */
#include "app/MainController.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleWavesInfo.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "logging/Log.h"
#include "merge/MergeSlot.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "services/analytics/ILocationAnalytics.h"
#include "tutorial/TutorialController.h"

namespace Game::App {

using Progress::LocationState;
using Progress::ProgressSlot;

namespace {

// Takes the location number of the last row, not the number of rows, so the table must end with
// its highest location. 0 stands for no known limit.
int LastLocationOf(const Balance::BalanceContainer* balance) {
    const auto* waves = balance == nullptr ? nullptr : balance->Get<Balance::BattleWavesInfo>();
    if (waves == nullptr || waves->LocationWaves().empty()) {
        return 0;
    }
    return waves->LocationWaves().back().Location();
}

} // namespace

void MainController::Inject(Engine::DI::Container& container) {
    storage = &container.Resolve<Persistence::Storage>();
    balance = container.TryResolve<Balance::BalanceContainer>();
    analyticsController = container.TryResolve<Services::ILocationAnalytics>();
    battleController = LocationEndEvents::Of(container);
}

void MainController::Awake() {
    locationCount = LastLocationOf(balance);
    progressSlot = storage == nullptr ? nullptr : storage->Get<ProgressSlot>();
    if (progressSlot == nullptr) {
        Logging::Log::TraceError(Logging::LogTag::Common, this, "ProgressSlot not found!");
        return;
    }
    if (progressSlot->IsFirstStart->Value()) {
        if (analyticsController != nullptr) {
            analyticsController->LogLocationStarted(progressSlot->CurrentLocation);
        }
        // Cleared even without analytics, so the first start is handled once per save; later start
        // events are logged by ChangeLocation.
        progressSlot->IsFirstStart->SetValue(false);
    }
    // The game was closed during a wave: the board is rebuilt from the save and the wave can start again.
    if (progressSlot->LocationState->Value() == LocationState::BattleInProgress) {
        progressSlot->LocationState->SetValue(LocationState::WaitingBattle);
    }
    if (Tutorial::TutorialController* tutorial = tutorialController.Get()) {
        tutorial->Init();
    }
    // Subscribing comes last, after the state and tutorial are prepared. The early return above
    // leaves both flags false, which is why the handlers can use progressSlot without a null
    // check.
    ListenToLocationEnd();
}

void MainController::OnDestroy() {
    StopListening();
}

void MainController::OnLocationDoneHandler() {
    if (!listensToDoneAndFail) {
        return;
    }
    // Done before any record changes, so a second done or fail event from the same run cannot
    // advance the location twice.
    StopListening();
    ChangeLocation(LocationStep::Next);
    ResetLocationRecords();
    progressSlot->SetStateToMoveToNewLocation();
    ListenToLocationExit();
}

void MainController::OnLocationFailHandler() {
    if (!listensToDoneAndFail) {
        return;
    }
    StopListening();
    // A failed run goes through the slot's own reset and not ChangeLocation, so it logs neither a
    // completed nor a started location.
    progressSlot->ResetData(false);
    ResetLocationRecords();
    ListenToLocationExit();
}

void MainController::OnLocationExitHandler(bool /*isBattleWin*/) {
    // Exit counts only after a done or fail has been handled.
    if (!listensToExit) {
        return;
    }
    StopListening();
    LoadMenu();
}

// Only loads the scene; a finished run has its location number changed in OnLocationDoneHandler.
void MainController::LoadNextLocation() {
    if (progressSlot == nullptr || progressSlot->CurrentLocation >= locationCount) {
        return;
    }
    LoadScene(SceneLoaderScene);
}

void MainController::LoadNextLocationCheat() {
    // With 5 locations this works from 1 to 4 and does nothing at 5.
    if (progressSlot == nullptr || progressSlot->CurrentLocation >= locationCount) {
        return;
    }
    StopListening();
    ChangeLocation(LocationStep::Next);
    ResetLocationRecords();
    progressSlot->SetStateToMoveToNewLocation();
    LoadScene(SceneLoaderScene);
}

void MainController::LoadPrevLocationCheat() {
    if (progressSlot == nullptr || progressSlot->CurrentLocation <= 1) {
        return;
    }
    // Drops the listeners first, so a late event from the abandoned battle cannot change the
    // location again.
    StopListening();
    ChangeLocation(LocationStep::Previous);
    ResetLocationRecords();
    progressSlot->SetStateToMoveToNewLocation();
    LoadScene(SceneLoaderScene);
}

void MainController::LoadMenu() {
    LoadScene(MenuScene);
}

void MainController::ListenToLocationEnd() {
    listensToDoneAndFail = true;
    // One null test covers the other pointers too, because LocationEndEvents::Of sets all of them
    // or none.
    if (battleController.onLocationDone != nullptr) {
        battleController.onLocationDone->AddListener(this, &MainController::OnLocationDoneHandler);
        battleController.onLocationFail->AddListener(this, &MainController::OnLocationFailHandler);
    }
}

void MainController::ListenToLocationExit() {
    listensToExit = true;
    if (battleController.onLocationExit != nullptr) {
        battleController.onLocationExit->AddListener(this, &MainController::OnLocationExitHandler);
    }
}

void MainController::StopListening() {
    listensToDoneAndFail = false;
    listensToExit = false;
    if (battleController.onLocationDone != nullptr) {
        battleController.onLocationDone->RemoveListener(this, &MainController::OnLocationDoneHandler);
        battleController.onLocationFail->RemoveListener(this, &MainController::OnLocationFailHandler);
        battleController.onLocationExit->RemoveListener(this, &MainController::OnLocationExitHandler);
    }
}

// Completion is logged with the old number and the start with the new one, so the change must stay
// between the two calls: from 4 to 5 logs 4 completed, then 5 started. At the last of 5 locations
// the number stays 5. A locationCount of 0 turns this cap off.
void MainController::ChangeLocation(LocationStep step) {
    if (analyticsController != nullptr) {
        analyticsController->LogLocationCompleted(progressSlot->CurrentLocation);
    }
    if (step == LocationStep::Previous) {
        progressSlot->DecLocation();
    } else if (locationCount > 0 && progressSlot->CurrentLocation >= locationCount) {
        // Past the last location the wave table has no waves to fight: the player replays the last one.
        progressSlot->SetLocation(locationCount);
    } else {
        progressSlot->IncLocation();
    }
    if (analyticsController != nullptr) {
        analyticsController->LogLocationStarted(progressSlot->CurrentLocation);
    }
}

// Needs a non-null storage, which holds because callers run only once progressSlot was obtained
// from it. A slot that is not registered is skipped.
void MainController::ResetLocationRecords() {
    if (auto* battleSlot = storage->Get<Battle::BattleSlot>()) {
        battleSlot->ResetData(false);
    }
    if (auto* economySlot = storage->Get<Economy::EconomySlot>()) {
        economySlot->ResetData(false);
    }
    if (auto* mergeSlot = storage->Get<Merge::MergeSlot>()) {
        mergeSlot->ResetData(false);
    }
}

void MainController::LoadScene(std::string_view scene) {
    gameObject().scene().runtime().sceneManager().LoadScene(scene);
}

} // namespace Game::App
