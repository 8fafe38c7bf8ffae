/*
 * Declares the bridge between the battle screen's interface and the location's controller, so
 * screen components can depend on the interface alone. It owns no battle state: calls go to the
 * referenced controller, and the one thing stored is a buffer for the unit handles.
 */
#pragma once

#include "engine/di/Implements.h"
#include "location/battlescreen/IBattleScreenController.h"

namespace Engine::DI {
class Container;
}
namespace Game::Location::Waves {
class BattleController;
}

namespace Game::Location::BattleScreen {

/// The battle screen's view of the location's BattleController: the controller's own events, its units as
/// handles, and its result reports.
class BattleScreenControllerAdapter final : public IBattleScreenController {
public:
    using Interfaces = Engine::DI::Implements<IBattleScreenController>;

    explicit BattleScreenControllerAdapter(Engine::DI::Container& container);
    explicit BattleScreenControllerAdapter(Waves::BattleController& controller);
    // Callers of Units() hold a reference into this object's buffer, so the adapter stays a single
    // object that is passed by reference.
    BattleScreenControllerAdapter(const BattleScreenControllerAdapter&) = delete;
    BattleScreenControllerAdapter& operator=(const BattleScreenControllerAdapter&) = delete;

    Engine::Event<>& OnBattleStartEvent() override;
    Engine::Event<bool, int>& OnWaveBattleEndEvent() override;
    Engine::Event<bool>& OnShowBattleResultEvent() override;
    Engine::Event<int, int>& OnEnemiesChangedEvent() override;
    Engine::Event<>& OnUnitHPChangedEvent() override;

    const std::vector<Engine::Ref<Battle::BattleEntity>>& Units() const override;
    int EnemyCount() const override;
    int SpawnedEnemyCount() const override;

    void OnLevelDoneHandler() override;
    void OnLevelDefeatHandler() override;
    void OnExitBattleHandler(bool isBattleWin) override;

private:
    // Not owned. It must outlive the adapter, since every method goes through it.
    Waves::BattleController& controller;
    // Mutable because the const Units() refills it.
    mutable std::vector<Engine::Ref<Battle::BattleEntity>> units; ///< Read-out of the controller's list.
};

} // namespace Game::Location::BattleScreen
