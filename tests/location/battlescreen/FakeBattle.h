/*
 * Offers the battle's three controller interfaces to the views while all the state sits in public
 * members. Data flows two ways: a test sets a reactive value or invokes an event member, and views
 * that obtained it through a getter react; a view's command goes through Call, which logs it and
 * then runs an optional hook.
 */
#pragma once

#include "location/battlescreen/IBattleScreenController.h"
#include "location/waves/IBattleStartController.h"
#include "location/waves/IWaveController.h"
#include "reactive/ReactiveValue.h"

#include <functional>
#include <string>
#include <vector>

namespace BattleScreenTest {

using Game::Battle::BattleEntity;

/// The battle as the screen sees it, driven by the tests: its values and events are public, and the
/// calls the views make are recorded in `calls` ("StartWave", "Done", "Defeat", "Exit true").
class FakeBattle final : public Game::Location::Waves::IWaveController,
                         public Game::Location::Waves::IBattleStartController,
                         public Game::Location::BattleScreen::IBattleScreenController {
public:
    // The getters hand out references to the members below, so this object has to outlive the
    // views that hold them.
    Game::Reactive::IReadOnlyReactive<int>& Wave() override { return wave; }
    Game::Reactive::IReadOnlyReactive<bool>& IsWaveInProgress() override { return inProgress; }
    int GetWavesCount() const override { return wavesCount; }
    // Null whatever `wave` holds, so a view gets no data of an earlier wave even after the value
    // advances.
    const BattleWaveInfo* GetPreviousWave() const override { return nullptr; }
    void StartWave() override { Call("StartWave"); }

    Game::Reactive::ReactiveValue<bool>& AutoEnableStartBattleButton() override { return autoEnable; }
    Game::Reactive::IReadOnlyReactive<bool>& StartBattleButtonState() override { return buttonState; }

    Engine::Event<>& OnBattleStartEvent() override { return battleStart; }
    Engine::Event<bool, int>& OnWaveBattleEndEvent() override { return waveBattleEnd; }
    Engine::Event<bool>& OnShowBattleResultEvent() override { return showBattleResult; }
    Engine::Event<int, int>& OnEnemiesChangedEvent() override { return enemiesChanged; }
    Engine::Event<>& OnUnitHPChangedEvent() override { return unitHpChanged; }
    const std::vector<Engine::Ref<BattleEntity>>& Units() const override { return units; }
    int EnemyCount() const override { return enemyCount; }
    int SpawnedEnemyCount() const override { return spawnedEnemyCount; }
    void OnLevelDoneHandler() override { Call("Done"); }
    void OnLevelDefeatHandler() override { Call("Defeat"); }
    // The flag becomes part of the logged text, so comparing `calls` checks the argument too.
    void OnExitBattleHandler(bool isBattleWin) override { Call(isBattleWin ? "Exit true" : "Exit false"); }

    // Logs before notifying, so the hook finds its own call already last in `calls`. The test for
    // an empty hook is needed because invoking an empty std::function throws.
    void Call(const std::string& call) {
        calls.push_back(call);
        if (onCall) {
            onCall(call);
        }
    }

    // A plain number: changing it notifies nobody, so set it before a view reads it.
    int wavesCount = 5;
    Game::Reactive::ReactiveValue<int> wave{0};
    Game::Reactive::ReactiveValue<bool> inProgress{false};
    Game::Reactive::ReactiveValue<bool> autoEnable{true};
    Game::Reactive::ReactiveValue<bool> buttonState{false};
    Engine::Event<> battleStart;
    Engine::Event<bool, int> waveBattleEnd;
    Engine::Event<bool> showBattleResult;
    Engine::Event<int, int> enemiesChanged;
    Engine::Event<> unitHpChanged;
    std::vector<Engine::Ref<BattleEntity>> units;
    // Independent of `enemiesChanged`: invoking that event leaves these two counts as they are.
    int enemyCount = 0;
    int spawnedEnemyCount = 0;
    std::vector<std::string> calls;
    /// Runs after each call is recorded, as a listener of the real controller would.
    std::function<void(const std::string&)> onCall;
};

} // namespace BattleScreenTest
