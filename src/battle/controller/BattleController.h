#pragma once

#include "battle/controller/IBattleStartController.h"
#include "battle/controller/IWaveController.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Implements.h"
#include "reactive/ReactiveValue.h"

#include <array>
#include <optional>
#include <vector>

namespace Core::Balance {
class BalanceContainer;
}
namespace Engine::DI {
class Container;
}
namespace Game::Battle::ViewController {
class BattleEntity;
}

namespace Game::Battle::Controller {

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
    using BattleEntity = ViewController::BattleEntity;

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
    Vantorix::Helpers::Reactive::IReadOnlyReactive<int>& Wave() override;
    Vantorix::Helpers::Reactive::IReadOnlyReactive<bool>& IsWaveInProgress() override;
    int GetWavesCount() const override;
    const BattleWaveInfo* GetPreviousWave() const override;
    void StartWave() override;

    // IBattleStartController
    Vantorix::Helpers::Reactive::ReactiveValue<bool>& AutoEnableStartBattleButton() override;
    Vantorix::Helpers::Reactive::IReadOnlyReactive<bool>& StartBattleButtonState() override;

    void OnLevelDoneHandler();
    void OnLevelDefeatHandler();
    void OnExitBattleHandler(bool isBattleWin);

    void Initialize() override;
    void Tick() override;
    void Dispose() override;
};

} // namespace Game::Battle::Controller
