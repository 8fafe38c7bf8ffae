#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Game::Battle {
class BattleEntity;
}
namespace Game::Location::BattleScreen {

/// What the battle screen's views need of the battle controller: its events, the units and enemies of
/// the running wave, and the reports of the location result. The units are handles, so a view can tell a
/// unit that died and was removed from one that still fights.
class IBattleScreenController {
public:
    virtual ~IBattleScreenController() = default;

    virtual Engine::Event<>& OnBattleStartEvent() = 0;
    virtual Engine::Event<bool, int>& OnWaveBattleEndEvent() = 0; ///< isBattleWin, 1-based wave number
    virtual Engine::Event<bool>& OnShowBattleResultEvent() = 0;   ///< isBattleWin
    virtual Engine::Event<int, int>& OnEnemiesChangedEvent() = 0; ///< alive, spawned
    virtual Engine::Event<>& OnUnitHPChangedEvent() = 0;

    /// The units of the running (or last) wave; one that died and is gone is an empty handle.
    virtual const std::vector<Engine::Ref<Battle::BattleEntity>>& Units() const = 0;
    virtual int EnemyCount() const = 0;
    /// Enemies spawned for the current wave; dead ones stay counted until the wave ends.
    virtual int SpawnedEnemyCount() const = 0;

    virtual void OnLevelDoneHandler() = 0;
    virtual void OnLevelDefeatHandler() = 0;
    virtual void OnExitBattleHandler(bool isBattleWin) = 0;
};

} // namespace Game::Location::BattleScreen
