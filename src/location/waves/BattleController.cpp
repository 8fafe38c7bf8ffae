/*
 * Drives a location's battle wave by wave, from spawning to the result popup. StartWave spawns the
 * enemies, buffs the board's units and takes them as fighters, then hooks listeners onto the hit
 * points of both sides. Those listeners keep two counters of the living, and Tick compares the
 * counters with zero to decide when EndBattle runs. EndBattle settles rewards, progress and the
 * board, and leaves the popup event to a delayed call. Listeners and delayed calls capture this
 * controller, so Dispose must detach them before it goes away.
 */
#include "location/waves/BattleController.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityObjectsContainer.h"
#include "battle/EnemyPositionContainer.h"
#include "battle/EnemyStateMachine.h"
#include "battle/EntityHitPoints.h"
#include "battle/effects/UnitBuffEffects.h"
#include "buffs/BuffAddingController.h"
#include "camera/CameraMoveController.h"
#include "economy/ResourcesController.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/di/Container.h"
#include "location/waves/IFlyingResources.h"
#include "logging/Log.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"
#include "merge/MergeGridUnitsController.h"
#include "merge/MergeGridViewController.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "services/analytics/IWaveAnalytics.h"

#include <algorithm>
#include <fmt/format.h>

namespace Game::Location::Waves {

using Balance::EntityType;
using Battle::EnemyStateMachine;
using Battle::EntityHitPoints;
using Battle::EntityState;
using Game::Progress::LocationState;
using Logging::Log;
using Logging::LogTag;

namespace {

// The one id used both to credit the consolation gold and to show it flying, so the two can't
// drift apart.
constexpr const char* CoinId = "coin";

} // namespace

// Analytics and flying resources are optional: TryResolve may leave them null, so each use below
// tests the pointer first. The other services are resolved as required.
BattleController::BattleController(Engine::DI::Container& container)
    : container(container), balance(container.Resolve<Balance::BalanceContainer>()),
      storage(container.Resolve<Persistence::Storage>()),
      battleEntities(container.Resolve<Battle::BattleEntityController>()),
      resources(container.Resolve<Economy::ResourcesController>()),
      mergeCells(container.Resolve<Merge::IMergeCellsController>()),
      mergeGridUnits(container.Resolve<Merge::MergeGridUnitsController>()),
      mergeGridView(container.Resolve<Merge::MergeGridViewController>()),
      cameraMove(container.Resolve<Camera::CameraMoveController>()),
      enemyPositions(container.Resolve<Battle::EnemyPositionContainer>()),
      buffAdding(container.Resolve<Buffs::BuffAddingController>()),
      analytics(container.TryResolve<Services::IWaveAnalytics>()),
      flyingResources(container.TryResolve<IFlyingResources>()) {
    progressSlot = storage.Get<Game::Progress::ProgressSlot>();
    // With no stored record, an in-memory slot takes its place, so Progress() can dereference the
    // pointer without a test. The battle then plays on, but its progress lasts only as long as
    // this controller.
    if (progressSlot == nullptr) {
        Log::TraceError(LogTag::Battle, "ProgressSlot not found: the progress is not saved.");
        unsavedProgress = std::make_unique<Game::Progress::ProgressSlot>();
        progressSlot = unsavedProgress.get();
    }
}

BattleController::~BattleController() {
    // The delayed calls and the fighters' listeners point at this controller.
    Dispose();
}

// ---------------------------------------------------------------------------------------------------------
// Lifecycle

void BattleController::Initialize() {
    // The flag keeps a repeated Initialize from adding the listener twice, which would need two
    // removals later.
    if (auto* view = mergeGridView.Get(); view != nullptr && !isListeningToBoard) {
        view->OnUnitsOnBoardChangedEvent.AddListener(this, &BattleController::OnEntitiesChangedListener);
        isListeningToBoard = true;
    }
}

// Can run twice, once from the owner and again from the destructor: the flag is down and the lists
// are empty by then, so the second pass finds nothing to undo.
void BattleController::Dispose() {
    if (isListeningToBoard) {
        // The view is held by a Ref and may be gone before this controller; then there is no event
        // left to leave and only the flag is lowered.
        if (auto* view = mergeGridView.Get()) {
            view->OnUnitsOnBoardChangedEvent.RemoveListener(this,
                                                            &BattleController::OnEntitiesChangedListener);
        }
        isListeningToBoard = false;
    }
    // Each pending call would invoke a member function on this object, so it must not fire after
    // the controller has ended.
    for (const Engine::DelayedCallHandle& call : pendingResults) {
        call.Cancel();
    }
    pendingResults.clear();
    RemoveFighterListeners();
}

void BattleController::Tick() {
    // After the last wave is won, isWaveInProgress stays true, so isLocationDone is what stops
    // EndBattle from running again on every following frame.
    if (!isWaveInProgress.Value() || isLocationDone) {
        return;
    }
    // Defeat is tested first: if the last unit and the last enemy die before the same Tick, the
    // battle counts as lost.
    if (IsBattleLose()) {
        EndBattle(false);
    } else if (IsBattleWin()) {
        EndBattle(true);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Properties

Game::Progress::ProgressSlot& BattleController::Progress() {
    return *progressSlot;
}

const Game::Progress::ProgressSlot& BattleController::Progress() const {
    return *progressSlot;
}

// Refills the caller's buffer in place, so the returned reference shows new contents after the
// next call for the same side. Entries that are gone stay in as nullptr, which keeps indexes equal
// to those of the source list.
const std::vector<BattleController::BattleEntity*>&
BattleController::ReadOut(const EntityRefs& list, std::vector<BattleEntity*>& view) {
    view.clear();
    for (const Engine::Ref<BattleEntity>& entity : list) {
        view.push_back(entity.Get());
    }
    return view;
}

const std::vector<BattleController::BattleEntity*>& BattleController::Enemies() const {
    return ReadOut(enemies, enemiesView);
}

const std::vector<BattleController::BattleEntity*>& BattleController::Units() const {
    return ReadOut(units, unitsView);
}

int BattleController::EnemyCount() const {
    return enemyCount;
}

// Relies on unitCount, which PrepareUnits sets and the death listeners lower. It is also true
// before the first wave, when the count is still 0, so it means something only while a wave runs.
bool BattleController::IsBattleLose() const {
    return unitCount <= 0;
}

bool BattleController::IsBattleWin() const {
    return enemyCount <= 0;
}

bool BattleController::IsTutorialWave() const {
    // Both limits must hold: in location 1 a BattleCount of 0 or 1 qualifies, while a count of 2,
    // or location 2, does not.
    return Progress().BattleCount < 2 && CurrentLocation() < 2;
}

int BattleController::CurrentLocation() const {
    // Read from the progress once and then kept for the controller's lifetime, so a later change
    // of the stored location does not switch the wave table in the middle of its work.
    if (!cachedCurrentLocation) {
        cachedCurrentLocation = Progress().CurrentLocation;
    }
    return *cachedCurrentLocation;
}

int BattleController::CurrentWave() const {
    // This index counts from 0; OnWaveBattleEndEvent adds 1 before handing it to listeners.
    return Progress().CurrentWave->Value();
}

const BattleController::LocationWavesInfo* BattleController::LocationWaves() const {
    const auto* table = balance.Get<Balance::BattleWavesInfo>();
    // Locations count from 1 and the table from 0, so location 1 reads entry 0. A location of 0
    // gives -1 and is turned away by the range test below.
    const int index = CurrentLocation() - 1;
    if (table != nullptr && index >= 0 && index < static_cast<int>(table->LocationWaves().size())) {
        return &table->LocationWaves()[static_cast<std::size_t>(index)];
    }
    if (!missingWavesReported) {
        missingWavesReported = true;
        Log::TraceError(LogTag::Battle, table == nullptr
                                            ? std::string("BattleWavesInfo not found.")
                                            : fmt::format("BattleWavesInfo has no waves for location {0}.",
                                                          CurrentLocation()));
    }
    return nullptr;
}

// Gives nullptr for a negative index, an index past the end or a location without waves, so
// callers must test the result. The pointer leads into the balance table and is not owned.
const BattleController::BattleWaveInfo* BattleController::TryGetWave(int waveIndex) const {
    const LocationWavesInfo* waves = LocationWaves();
    if (waves == nullptr || waveIndex < 0 || waveIndex >= static_cast<int>(waves->Waves().size())) {
        return nullptr;
    }
    return &waves->Waves()[static_cast<std::size_t>(waveIndex)];
}

Reactive::IReadOnlyReactive<int>& BattleController::Wave() {
    return *Progress().CurrentWave;
}

Reactive::IReadOnlyReactive<bool>& BattleController::IsWaveInProgress() {
    return isWaveInProgress;
}

// Unlike the two read-only values around it, this one is handed out writable, so other code may
// change it.
Reactive::ReactiveValue<bool>& BattleController::AutoEnableStartBattleButton() {
    return autoEnableStartBattleButton;
}

Reactive::IReadOnlyReactive<bool>& BattleController::StartBattleButtonState() {
    return startBattleButtonState;
}

int BattleController::GetWavesCount() const {
    const LocationWavesInfo* waves = LocationWaves();
    // A location without a wave entry counts as 0 waves, and WasLastWave is then true for any
    // index from 0 up.
    return waves == nullptr ? 0 : static_cast<int>(waves->Waves().size());
}

bool BattleController::WasLastWave() const {
    // With 5 waves, index 4 gives 5 >= 5 and is the last, while index 3 gives 4 >= 5 and is not.
    return CurrentWave() + 1 >= GetWavesCount();
}

const BattleController::BattleWaveInfo* BattleController::GetPreviousWave() const {
    const int current = CurrentWave();
    // At index 3 this returns wave 2. At index 0 there is no earlier wave, so the error is logged
    // and wave 0 is returned instead; the result can still be nullptr if the location has no
    // waves.
    if (current > 0) {
        const BattleWaveInfo* wave = TryGetWave(current - 1);
        if (wave == nullptr) {
            Log::TraceError(LogTag::Battle,
                            fmt::format("Failed get previous wave with index = {0}.", current - 1));
        }
        return wave;
    }
    Log::TraceError(LogTag::Battle,
                    fmt::format("Failed get previous wave with index = {0}. Instead get wave with index 0.",
                                current - 1));
    return TryGetWave(0);
}

// ---------------------------------------------------------------------------------------------------------
// Wave start

void BattleController::StartWave() {
    // A second start would take the board's (now empty) unit list as the running wave's and lose it.
    if (isWaveInProgress.Value()) {
        Log::TraceWarning(LogTag::Battle,
                          fmt::format("Start wave '{0}' ignored: a wave is in progress.", CurrentWave()));
        return;
    }
    // Spawning comes first because the private StartWave counts and prepares whatever the enemies
    // list holds at that moment.
    SpawnWave(CurrentWave());
    StartWave(true);
}

// Returns false when the object container or the wave is missing. A row with an empty or unknown
// id is logged and skipped, and the remaining rows still spawn.
bool BattleController::SpawnWave(int waveIndex) {
    if (balance.Get<Battle::BattleEntityObjectsContainer>() == nullptr) {
        Log::TraceError(LogTag::Battle, "BattleEntityObjectsContainer not found.");
        return false;
    }
    const BattleWaveInfo* wave = TryGetWave(waveIndex);
    if (wave == nullptr) {
        isWaveInProgress.SetValue(false);
        return false;
    }
    const auto& rows = wave->Entities();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Balance::BattleEntityDescriptor& id = rows[i].Id();
        if (id.Collection().empty()) {
            Log::TraceError(
                LogTag::Battle,
                fmt::format("Try spawn wave '{0}', but unit #{1} entity id is null.", waveIndex, i));
            continue;
        }
        EntityType type = EntityType::Unknown;
        if (!Balance::TryParseEntityType(id.Collection(), type)) {
            Log::TraceError(LogTag::Battle, "Unknown entity type '" + id.Collection() + "'.");
            continue;
        }
        for (int n = 0; n < rows[i].Count(); ++n) {
            TrySpawnEnemy(type, id.Level());
        }
        // Raised once per row with the running total: rows of 3 and 2 report 3 and then 5 spawned
        // if every spawn succeeds. The alive number is not counted anew until PrepareEnemies.
        RaiseEnemiesChanged();
    }
    return true;
}

void BattleController::TrySpawnEnemy(EntityType entityType, int level) {
    // Without a position container the enemy appears at the world origin instead of being dropped.
    const auto* ring = enemyPositions.Get();
    const Engine::Vector3 position =
        ring == nullptr ? Engine::Vector3::Zero() : ring->GetRandomEnemySpawnPosition();
    BattleEntity* entity = battleEntities.TrySpawnEntity(
        entityType, level, position, Engine::Quaternion::LookRotation(Engine::Vector3::Back()));
    if (entity == nullptr) {
        return;
    }
    // The cast gives nullptr both for an entity with no state machine and for one of another kind.
    // The entity already exists by then, so it is despawned before leaving.
    auto* stateMachine = dynamic_cast<EnemyStateMachine*>(entity->StateMachine());
    if (stateMachine == nullptr) {
        battleEntities.DespawnEntity(entity);
        Log::TraceError(LogTag::Battle, fmt::format("Try spawn '{0}', but this entity is not enemy.",
                                                    Balance::ToString(entityType)));
        return;
    }
    // Both orders are built from the spawn point itself. The point to look at lies Back() from it,
    // the same direction the entity was turned to when spawned.
    stateMachine->Orders().push({EntityState::GoingToPosition, position});
    stateMachine->Orders().push({EntityState::LookAtPosition, position + Engine::Vector3::Back()});
    // Added only after the checks above, so each entry had an EnemyStateMachine when it joined the
    // list.
    enemies.emplace_back(entity);
}

void BattleController::StartWave(bool prepareUnits) {
    Game::Progress::ProgressSlot& progress = Progress();
    // Raised before the analytics call, so the logged number of attempts includes the one now
    // starting.
    progress.IncWaveAttempts();
    if (analytics != nullptr) {
        analytics->LogWaveStarted(CurrentWave(), progress.WaveAttemptsCount->Value(), IsTutorialWave());
    }
    cameraMove.TryDirectTransitionToArea(Camera::CameraMoveAreaType::Battle);
    // Both sides are counted before isWaveInProgress turns true: Tick judges the battle from these
    // counters, and a unitCount still at 0 would read as a defeat.
    if (prepareUnits) {
        PrepareUnits();
    }
    PrepareEnemies();
    isWaveInProgress.SetValue(true);
    progress.LocationState->SetValue(LocationState::BattleInProgress);
    if (prepareUnits) {
        // Comes last, so listeners find the wave running, both sides prepared and the location
        // state already changed.
        OnBattleStartEvent.Invoke();
    }
}

// Returns the tokens for the caller to complete and store in fighterListeners. Its hitPoints stays
// empty if the entity has none, and the callers then add no further listeners.
BattleController::FighterListeners BattleController::EnterBattle(BattleEntity& entity,
                                                                 Engine::Action onDead) {
    // Entries of fighters that no longer exist are dropped here, so the list does not grow from
    // wave to wave.
    std::erase_if(fighterListeners, [](const FighterListeners& entry) { return !entry.hitPoints; });
    FighterListeners listeners;
    if (auto* stateMachine = entity.StateMachine()) {
        stateMachine->PrepareForBattle();
    }
    EntityHitPoints* hitPoints = entity.HitPoints();
    if (hitPoints == nullptr) {
        return listeners;
    }
    listeners.hitPoints = hitPoints;
    // Must come before AddListener, or it would drop the new listener as well. A death listener
    // left from an earlier wave would lower the counter twice for one death.
    hitPoints->ResetOnDeadAction();
    listeners.onDead = hitPoints->OnDead().AddListener(std::move(onDead));
    return listeners;
}

// Works in three passes: buffs from the cells, a copy of the board's unit list, then listeners and
// the count. The count covers living entries only, so it can be smaller than units.size().
void BattleController::PrepareUnits() {
    for (Merge::MergeCell* cell : mergeCells.Cells()) {
        BattleEntity* unit = cell == nullptr ? nullptr : cell->CellObject();
        if (unit == nullptr) {
            continue;
        }
        // The buff type belongs to the cell, not to the unit, so it is applied here, where the
        // cell and its unit are both at hand.
        buffAdding.TryAddBuffToEntityObject(unit->gameObject(), cell->BuffType());
        Battle::UnitBuffEffects::ApplyAll(*unit, container);
    }
    // Drops references left over from a defeat, after which EndBattle does not clear this list.
    units.clear();
    for (BattleEntity* unit : mergeGridUnits.GetUnits()) {
        units.emplace_back(unit);
    }
    unitCount = 0;
    for (const Engine::Ref<BattleEntity>& unit : units) {
        BattleEntity* entity = unit.Get();
        if (entity == nullptr) {
            continue;
        }
        FighterListeners listeners = EnterBattle(*entity, [this] { --unitCount; });
        if (EntityHitPoints* hitPoints = listeners.hitPoints.Get()) {
            listeners.onHealthChanged =
                hitPoints->OnHealthChanged().AddListener([this] { OnUnitHPChangedEvent.Invoke(); });
        }
        fighterListeners.push_back(std::move(listeners));
        ++unitCount;
    }
    // Has to follow the copy into units above, since this wave takes its fighters from the board's
    // list.
    mergeGridUnits.ResetUnitsCount();
    RaiseEnemiesChanged();
}

// Starts the counter and the kill flag afresh, then raises the event per enemy: with 3 spawned,
// listeners hear 1 of 3, 2 of 3, 3 of 3.
void BattleController::PrepareEnemies() {
    enemyCount = 0;
    someEnemyKilledInBattle = false;
    for (const Engine::Ref<BattleEntity>& enemy : enemies) {
        BattleEntity* entity = enemy.Get();
        if (entity == nullptr) {
            continue;
        }
        FighterListeners listeners = EnterBattle(*entity, [this] {
            someEnemyKilledInBattle = true;
            --enemyCount;
            RaiseEnemiesChanged();
        });
        if (EntityHitPoints* hitPoints = listeners.hitPoints.Get()) {
            // The Ref is captured by value because the loop variable ends with the loop. The
            // reward is paid when dying starts, while the counter drops only at OnDead, so the
            // wave is not won until the death is complete.
            listeners.onStartedToDie =
                hitPoints->OnStartedToDie().AddListener([this, enemy] { PayEnemyReward(enemy); });
        }
        fighterListeners.push_back(std::move(listeners));
        ++enemyCount;
        RaiseEnemiesChanged();
    }
}

// An enemy that is already gone pays nothing, silently; a missing balance row is logged and pays
// nothing either.
void BattleController::PayEnemyReward(const Engine::Ref<BattleEntity>& enemy) {
    const BattleEntity* entity = enemy.Get();
    if (entity == nullptr) {
        return;
    }
    const auto* table = balance.Get<Balance::BattleEntitiesInfo>();
    const Balance::BattleEntityInfo* row =
        table == nullptr ? nullptr : table->TryGetBattleEntityInfo(entity->Type(), entity->Level());
    if (row == nullptr) {
        Log::TraceError(LogTag::Battle, "BattleEntitiesInfo not found.");
        return;
    }
    const Engine::Vector3 from = entity->transform().position();
    for (const Balance::KeyValueItem& item : row->Reward()) {
        // The credit does not depend on the display: without flyingResources the reward is still
        // added.
        resources.TryAddResource(item.Id, item.Value);
        if (flyingResources != nullptr) {
            flyingResources->ShowFlyingResource(item.Id, item.Value, from);
        }
    }
}

void BattleController::RaiseEnemiesChanged() {
    // The second number includes the dead, which stay listed until RemoveEnemies: with 2 of 5
    // killed, listeners get 3 and 5.
    OnEnemiesChangedEvent.Invoke(enemyCount, static_cast<int>(enemies.size()));
}

// ---------------------------------------------------------------------------------------------------------
// Wave end

void BattleController::PayConsolation() {
    // The index is held at the last entry, so defeats in a row without a kill pay 1, 2, 3 and then
    // 3 each time.
    const std::size_t index = std::min(static_cast<std::size_t>(waveLosedInChain), goldForLose.size() - 1);
    const float amount = goldForLose[index];
    resources.TryAddResource(CoinId, amount);
    if (flyingResources != nullptr) {
        Engine::Vector3 centre = Engine::Vector3::Zero();
        if (const Engine::Camera* camera = cameraMove.Camera()) {
            // Half the pixel size at the near plane is the middle of the screen: 1080 by 1920
            // gives the point (540, 960). Without a camera the world origin is used.
            centre = camera->ScreenToWorldPoint(
                {camera->pixelWidth() * 0.5f, camera->pixelHeight() * 0.5f, camera->nearClipPlane});
        }
        flyingResources->ShowFlyingResource(CoinId, amount, centre);
    }
    // Raised after paying, so the first defeat of a chain reads entry 0.
    ++waveLosedInChain;
}

void BattleController::EndBattle(bool isBattleWin) {
    Game::Progress::ProgressSlot& progress = Progress();
    if (isBattleWin) {
        waveLosedInChain = 0;
        // The fighters of both sides are removed before the board gets its units back from the
        // save, so the old and new sets do not stand there together.
        RemoveEnemies();
        RemoveUnits();
        mergeGridUnits.CreateUnitsFromSave();
    } else {
        // A single kill ends the chain and leaves out the consolation. Defeats with no kill, no
        // kill, one kill, no kill therefore pay 1, 2, nothing, 1.
        if (someEnemyKilledInBattle) {
            waveLosedInChain = 0;
        } else {
            PayConsolation();
        }
        RemoveEnemies();
    }

    // Sent before the index moves on, so the number is that of the wave just fought: index 0 is
    // reported as 1.
    OnWaveBattleEndEvent.Invoke(isBattleWin, CurrentWave() + 1);

    // Must be worked out before IncCurrentWave: with 5 waves, winning index 3 would otherwise be
    // tested as index 4 and end the location one wave early.
    isLocationDone = isBattleWin && WasLastWave();
    if (isLocationDone) {
        ScheduleResult(&BattleController::OnLastWaveWin);
        OnBattleEndEvent.Invoke(true);
        // Leaves before the wave index, battle count, location state and isWaveInProgress are
        // touched; from here isLocationDone keeps Tick quiet.
        return;
    }

    // The index, attempts and tutorial flag are taken before the progress changes below, so
    // analytics describes the wave fought and not the next one.
    const int waveIndex = CurrentWave();
    if (isBattleWin) {
        const BattleWaveInfo* wave = TryGetWave(waveIndex);
        if (wave != nullptr && !wave->SpecialReward().empty()) {
            // Only the first entry of the special reward is read, and its value goes to the star
            // buffer.
            progress.AddStarBuffer(wave->SpecialReward().front().Value);
        }
    }
    const int attempts = progress.WaveAttemptsCount->Value();
    const bool isTutorialWave = IsTutorialWave();
    if (isBattleWin) {
        if (analytics != nullptr) {
            analytics->LogWaveCompleted(waveIndex, attempts, isTutorialWave);
        }
        progress.IncCurrentWave();
    } else if (analytics != nullptr) {
        analytics->LogWaveFailed(waveIndex, attempts, isTutorialWave);
    }
    // Lowered after the index has moved, so a subscriber reading Wave() now sees the next wave
    // after a win and the same wave after a defeat.
    isWaveInProgress.SetValue(false);
    cameraMove.TryDirectTransitionToArea(Camera::CameraMoveAreaType::Merge);
    progress.IncBattleCount();
    OnBattleEndEvent.Invoke(isBattleWin);
    progress.LocationState->SetValue(isBattleWin ? LocationState::WaitingChoosingCells
                                                 : LocationState::WaitingBattle);
    // A win that is not the last schedules no popup; the location goes to WaitingChoosingCells
    // instead.
    if (!isBattleWin) {
        ScheduleResult(&BattleController::OnShowBattleDefeat);
    }
}

// Entities already destroyed are skipped through the Ref, and the list is emptied either way, so a
// second call does nothing.
void BattleController::DespawnAll(EntityRefs& list) {
    for (const Engine::Ref<BattleEntity>& entity : list) {
        if (BattleEntity* alive = entity.Get()) {
            battleEntities.DespawnEntity(alive);
        }
    }
    list.clear();
}

void BattleController::RemoveEnemies() {
    DespawnAll(enemies);
    OnEnemiesChangedEvent.Invoke(enemyCount, 0);
}

void BattleController::RemoveUnits() {
    DespawnAll(units);
}

// Detaches from fighters that outlive this controller. Units have no onStartedToDie token and
// enemies no onHealthChanged token, so one of the removals is given a default token.
void BattleController::RemoveFighterListeners() {
    for (FighterListeners& listeners : fighterListeners) {
        if (EntityHitPoints* hitPoints = listeners.hitPoints.Get()) {
            hitPoints->OnDead().RemoveListener(listeners.onDead);
            hitPoints->OnHealthChanged().RemoveListener(listeners.onHealthChanged);
            hitPoints->OnStartedToDie().RemoveListener(listeners.onStartedToDie);
        }
    }
    fighterListeners.clear();
}

// Takes the member function to call, so victory and defeat share one path. Finished handles are
// cleared out first, and the unscaled clock lets the 2 seconds pass even when game time is slowed
// or stopped.
void BattleController::ScheduleResult(void (BattleController::*show)()) {
    std::erase_if(pendingResults, [](const Engine::DelayedCallHandle& call) { return !call.IsPending(); });
    pendingResults.push_back(Engine::DelayedCall(
        ShowBattleResultDelay, [this, show] { (this->*show)(); }, Engine::TimeKind::Unscaled));
}

void BattleController::OnLastWaveWin() {
    OnShowBattleResultEvent.Invoke(true);
}

void BattleController::OnShowBattleDefeat() {
    OnShowBattleResultEvent.Invoke(false);
}

// ---------------------------------------------------------------------------------------------------------
// Board and end popups

void BattleController::OnEntitiesChangedListener(const int& unitsOnBoard) {
    // An empty board turns the start button's state off, and the first unit placed turns it on
    // again.
    startBattleButtonState.SetValue(unitsOnBoard > 0);
}

// This and the two handlers below change no battle state; they only pass the choice on to the
// location's listeners.
void BattleController::OnLevelDoneHandler() {
    OnLocationDoneEvent.Invoke();
}

void BattleController::OnLevelDefeatHandler() {
    OnLocationFailEvent.Invoke();
}

void BattleController::OnExitBattleHandler(bool isBattleWin) {
    OnLocationExitEvent.Invoke(isBattleWin);
}

} // namespace Game::Location::Waves
