/*
 * Connects the start of the storage to the first scene change. Inject supplies the storage and the
 * optional balance tables, Start registers the slots and a distributor, and a successful
 * initialization leads through the save check to the next scene. That success is taken at once
 * when the storage is ready after registration, otherwise through an event listener that OnDestroy
 * detaches.
 */
#include "app/Initializer.h"

#include "app/SaveCheck.h"
#include "balance/BalanceContainer.h"
#include "battle/BattleSlot.h"
#include "economy/EconomySlot.h"
#include "economy/GlobalUpgradesSlot.h"
#include "engine/core/Runtime.h"
#include "engine/di/Container.h"
#include "engine/platform/PlatformLog.h"
#include "merge/MergeSlot.h"
#include "persistence/LocalDistributor.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "tutorial/TutorialSlot.h"

#include <exception>
#include <memory>

namespace Game::App {

using Persistence::LocalDistributor;
using Persistence::Storage;

void Initializer::Inject(Engine::DI::Container& container) {
    storage = &container.Resolve<Storage>();
    // Optional, unlike the storage: without registered tables the pointer stays null and is handed
    // to SaveCheck that way.
    balance = container.TryResolve<Balance::BalanceContainer>();
}

void Initializer::Start() {
    if (storage == nullptr) {
        Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassName,
                                          "No storage was injected; the game cannot start.");
        return;
    }
    try {
        InitializeStorage();
    } catch (const std::exception& e) {
        // An initialized storage, or a record class registered twice: the start goes no further.
        Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassName, e.what());
        return;
    }
    // Initialization can be complete by the time registration returns, so the state is checked
    // before subscribing; a listener added afterwards could wait for an event that has already
    // fired.
    if (storage->IsInitialized()) {
        OnStorageInitialized(true);
        return;
    }
    storage->OnInitialized().AddListener(this, &Initializer::OnStorageInitialized);
}

void Initializer::InitializeStorage() {
    storage->InitBegin()
        .AddSlot<Economy::EconomySlot>()
        .AddSlot<Merge::MergeSlot>()
        .AddSlot<Battle::BattleSlot>()
        .AddSlot<Progress::ProgressSlot>()
        .AddSlot<Tutorial::TutorialSlot>()
        .AddSlot<Economy::GlobalUpgradesSlot>()
        .AddDistributor(std::make_unique<LocalDistributor>(SavePeriodSeconds, SlotFileExtension))
        .InitEnd();
}

void Initializer::OnStorageInitialized(bool success) {
    if (!success) {
        return;
    }
    if (storage != nullptr) {
        storage->OnInitialized().RemoveListener(this, &Initializer::OnStorageInitialized);
        // Nothing has read the records yet: values the game cannot use are mended before any scene does.
        SaveCheck::Run(*storage, balance);
    }
    // Comes after the save check, because the scene's objects may read the records as soon as they
    // start.
    Engine::Runtime::Require().sceneManager().LoadScene(nextScene);
}

void Initializer::OnDestroy() {
    if (storage != nullptr) {
        storage->OnInitialized().RemoveListener(this, &Initializer::OnStorageInitialized);
    }
}

} // namespace Game::App
