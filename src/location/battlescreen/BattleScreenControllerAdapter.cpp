/*
 * Forwards the battle screen's interface to one Waves::BattleController held by reference. The
 * event accessors hand out the controller's own event objects, so subscribers listen to the
 * controller directly and nothing is raised again here. Counts and result reports pass straight
 * through, while the unit list is rebuilt as handles on every call.
 */
#include "location/battlescreen/BattleScreenControllerAdapter.h"

#include "battle/BattleEntity.h"
#include "engine/di/Container.h"
#include "location/waves/BattleController.h"

namespace Game::Location::BattleScreen {

// Delegates to the other constructor with the resolved controller; the container itself is not
// kept.
BattleScreenControllerAdapter::BattleScreenControllerAdapter(Engine::DI::Container& container)
    : BattleScreenControllerAdapter(container.Resolve<Waves::BattleController>()) {}

BattleScreenControllerAdapter::BattleScreenControllerAdapter(Waves::BattleController& controller)
    : controller(controller) {}

Engine::Event<>& BattleScreenControllerAdapter::OnBattleStartEvent() {
    return controller.OnBattleStartEvent;
}

Engine::Event<bool, int>& BattleScreenControllerAdapter::OnWaveBattleEndEvent() {
    return controller.OnWaveBattleEndEvent;
}

Engine::Event<bool>& BattleScreenControllerAdapter::OnShowBattleResultEvent() {
    return controller.OnShowBattleResultEvent;
}

Engine::Event<int, int>& BattleScreenControllerAdapter::OnEnemiesChangedEvent() {
    return controller.OnEnemiesChangedEvent;
}

Engine::Event<>& BattleScreenControllerAdapter::OnUnitHPChangedEvent() {
    return controller.OnUnitHPChangedEvent;
}

const std::vector<Engine::Ref<Battle::BattleEntity>>& BattleScreenControllerAdapter::Units() const {
    // The controller reads a unit that is gone as nullptr, which makes an empty handle.
    units.assign(controller.Units().begin(), controller.Units().end());
    // Every call refills this one member, so a reference got earlier shows the new contents and
    // iterators into it may no longer be valid. Copy the list to keep a snapshot.
    return units;
}

int BattleScreenControllerAdapter::EnemyCount() const {
    return controller.EnemyCount();
}

int BattleScreenControllerAdapter::SpawnedEnemyCount() const {
    // Taken from the length of the controller's enemy list, not from its EnemyCount().
    return static_cast<int>(controller.Enemies().size());
}

void BattleScreenControllerAdapter::OnLevelDoneHandler() {
    controller.OnLevelDoneHandler();
}

void BattleScreenControllerAdapter::OnLevelDefeatHandler() {
    controller.OnLevelDefeatHandler();
}

void BattleScreenControllerAdapter::OnExitBattleHandler(bool isBattleWin) {
    controller.OnExitBattleHandler(isBattleWin);
}

} // namespace Game::Location::BattleScreen
