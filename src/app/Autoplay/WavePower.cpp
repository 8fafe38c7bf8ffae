/*
 * Sums the strength of a wave's enemies from the wave table and the entity table.
 */
#include "app/Autoplay/WavePower.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/BattleWavesInfo.h"

namespace Game::App {

double EnemyPower(const Balance::BalanceContainer& balance, int location, int waveIndex) {
    const auto* waves = balance.Get<Balance::BattleWavesInfo>();
    const auto* entities = balance.Get<Balance::BattleEntitiesInfo>();
    // Locations count from 1 and waves from 0: location 3 reads LocationWaves()[2]. The range test
    // must come before that index is used.
    if (waves == nullptr || entities == nullptr || location < 1 ||
        location > static_cast<int>(waves->LocationWaves().size())) {
        return 0.0;
    }
    const auto& locationWaves = waves->LocationWaves()[static_cast<std::size_t>(location - 1)].Waves();
    if (waveIndex < 0 || waveIndex >= static_cast<int>(locationWaves.size())) {
        return 0.0;
    }
    double power = 0.0;
    for (const auto& group : locationWaves[static_cast<std::size_t>(waveIndex)].Entities()) {
        // A group without an entity row adds nothing; 4 enemies of power 25 add 100.
        if (const auto* row = entities->TryGetBattleEntityInfo(group.Id().Collection(), group.Id().Level())) {
            power += static_cast<double>(row->Power()) * group.Count();
        }
    }
    return power;
}

} // namespace Game::App
