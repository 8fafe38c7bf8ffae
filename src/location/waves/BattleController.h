#pragma once

#include "balance/EntityType.h"
#include "engine/core/DelayedCallHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Implements.h"
#include "location/waves/IBattleStartController.h"
#include "location/waves/IWaveController.h"
#include "reactive/ReactiveValue.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}
namespace Engine::DI {
class Container;
}
namespace Game::Persistence {
class Storage;
}
namespace Game::Progress {
class ProgressSlot;
}
namespace Game::Battle {
class BattleEntity;
class EnemyPositionContainer;
class EntityHitPoints;
class BattleEntityController;
} // namespace Game::Battle
namespace Game::Buffs {
class BuffAddingController;
}
namespace Game::Camera {
class CameraMoveController;
}
namespace Game::Economy {
class ResourcesController;
}
namespace Game::Merge {
class IMergeCellsController;
class MergeGridUnitsController;
class MergeGridViewController;
} // namespace Game::Merge

namespace Game::Services {
class IWaveAnalytics;
}

namespace Game::Location::Waves {

class IFlyingResources;

/// Runs the battle of one location, one wave at a time: spawns the wave's enemies, takes the units off
/// the board, watches both sides each frame until one is gone, pays rewards, moves the location phase and
/// tells the rest of the location through its events.
class BattleController final : public IWaveController,
                               public IBattleStartController,
                               public Engine::DI::IInitializable,
                               public Engine::DI::ITickable,
                               public Engine::DI::IDisposable {
public:
    using Interfaces = Engine::DI::Implements<IWaveController, IBattleStartController>;
    using BattleEntity = Battle::BattleEntity;

    explicit BattleController(Engine::DI::Container& container);
    ~BattleController() override;

    // Events, raised as their names say; every listener hears them in the order it was added.
    Engine::Event<> OnBattleStartEvent;
    Engine::Event<bool> OnBattleEndEvent;          ///< isBattleWin
    Engine::Event<bool, int> OnWaveBattleEndEvent; ///< isBattleWin, 1-based number of the wave fought
    Engine::Event<bool> OnShowBattleResultEvent;   ///< isBattleWin, 2 s after the run's end
    Engine::Event<int, int> OnEnemiesChangedEvent; ///< alive, spawned
    Engine::Event<> OnUnitHPChangedEvent;
    Engine::Event<> OnLocationDoneEvent;
    Engine::Event<> OnLocationFailEvent;
    Engine::Event<bool> OnLocationExitEvent; ///< isBattleWin

    const std::vector<BattleEntity*>& Enemies() const;
    const std::vector<BattleEntity*>& Units() const;
    int EnemyCount() const;
    bool IsBattleLose() const;
    bool IsBattleWin() const;
    bool IsTutorialWave() const;
    int CurrentLocation() const;

    // IWaveController
    Reactive::IReadOnlyReactive<int>& Wave() override;
    Reactive::IReadOnlyReactive<bool>& IsWaveInProgress() override;
    int GetWavesCount() const override;
    const BattleWaveInfo* GetPreviousWave() const override;
    void StartWave() override;

    // IBattleStartController
    Reactive::ReactiveValue<bool>& AutoEnableStartBattleButton() override;
    Reactive::IReadOnlyReactive<bool>& StartBattleButtonState() override;

    void OnLevelDoneHandler();
    void OnLevelDefeatHandler();
    void OnExitBattleHandler(bool isBattleWin);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

private:
    using LocationWavesInfo = Balance::BattleWavesInfo::BattleLocationWavesInfo;
    using EntityRefs = std::vector<Engine::Ref<BattleEntity>>;

    /// The listeners this controller put on one fighter, taken off again when the controller ends
    /// before the fighter does.
    struct FighterListeners {
        Engine::Ref<Battle::EntityHitPoints> hitPoints;
        Engine::ListenerToken onDead;
        Engine::ListenerToken onHealthChanged;
        Engine::ListenerToken onStartedToDie;
    };

    static constexpr double ShowBattleResultDelay = 2.0;
    static constexpr std::array<float, 3> goldForLose{1.0f, 2.0f, 3.0f};

    Game::Progress::ProgressSlot& Progress();
    const Game::Progress::ProgressSlot& Progress() const;
    /// Nullptr (reported once) when the wave table or the location's entry is missing.
    const LocationWavesInfo* LocationWaves() const;
    const BattleWaveInfo* TryGetWave(int waveIndex) const;
    int CurrentWave() const;
    bool WasLastWave() const;

    void StartWave(bool prepareUnits);
    bool SpawnWave(int waveIndex);
    void TrySpawnEnemy(Balance::EntityType entityType, int level);
    void PrepareUnits();
    void PrepareEnemies();
    /// Into battle, with this controller's death listener in place of every earlier one.
    FighterListeners EnterBattle(BattleEntity& entity, Engine::Action onDead);
    void PayEnemyReward(const Engine::Ref<BattleEntity>& enemy);
    void PayConsolation();
    void EndBattle(bool isBattleWin);
    void RemoveEnemies();
    void RemoveUnits();
    void DespawnAll(EntityRefs& list);
    void ScheduleResult(void (BattleController::*show)());
    void OnLastWaveWin();
    void OnShowBattleDefeat();
    void OnEntitiesChangedListener(const int& unitsOnBoard);
    void RaiseEnemiesChanged();
    void RemoveFighterListeners();
    static const std::vector<BattleEntity*>& ReadOut(const EntityRefs& list,
                                                     std::vector<BattleEntity*>& view);

    Engine::DI::Container& container;
    Balance::BalanceContainer& balance;
    Persistence::Storage& storage;
    Battle::BattleEntityController& battleEntities;
    Economy::ResourcesController& resources;
    Merge::IMergeCellsController& mergeCells;
    Merge::MergeGridUnitsController& mergeGridUnits;
    Engine::Ref<Merge::MergeGridViewController> mergeGridView;
    Camera::CameraMoveController& cameraMove;
    Engine::Ref<Battle::EnemyPositionContainer> enemyPositions;
    Buffs::BuffAddingController& buffAdding;
    Services::IWaveAnalytics* analytics = nullptr;
    IFlyingResources* flyingResources = nullptr;

    Game::Progress::ProgressSlot* progressSlot = nullptr; ///< fetched when the controller is made
    std::unique_ptr<Game::Progress::ProgressSlot>
        unsavedProgress; ///< stands in when the storage has no record
    EntityRefs enemies;
    EntityRefs units;
    /// Read-outs of the two lists for Enemies() and Units(): an entry that is gone reads nullptr.
    mutable std::vector<BattleEntity*> enemiesView;
    mutable std::vector<BattleEntity*> unitsView;
    std::vector<FighterListeners> fighterListeners;
    int enemyCount = 0;
    int unitCount = 0;
    bool isLocationDone = false;
    mutable std::optional<int> cachedCurrentLocation;
    mutable bool missingWavesReported = false;
    Reactive::ReactiveValue<bool> isWaveInProgress{false};
    Reactive::ReactiveValue<bool> startBattleButtonState{false};
    Reactive::ReactiveValue<bool> autoEnableStartBattleButton{true};
    int waveLosedInChain = 0;
    bool someEnemyKilledInBattle = false;
    std::vector<Engine::DelayedCallHandle> pendingResults;
    bool isListeningToBoard = false;
};

} // namespace Game::Location::Waves
