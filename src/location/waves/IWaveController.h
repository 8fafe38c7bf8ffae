#pragma once

#include "balance/BattleWavesInfo.h"
#include "reactive/IReadOnlyReactive.h"

namespace Game::Location::Waves {

/// What the wave views need of the battle: the wave to fight next (0-based, which is also the number of
/// waves won), whether one runs, the number of waves of the location, the wave just won and the start of
/// the next wave.
class IWaveController {
public:
    using BattleWaveInfo = Balance::BattleWavesInfo::BattleWaveInfo;

    virtual ~IWaveController() = default;

    virtual Reactive::IReadOnlyReactive<int>& Wave() = 0;
    virtual Reactive::IReadOnlyReactive<bool>& IsWaveInProgress() = 0;
    virtual int GetWavesCount() const = 0;
    /// The wave before the current one; at wave 0 the first wave, with an error logged.
    virtual const BattleWaveInfo* GetPreviousWave() const = 0;
    virtual void StartWave() = 0;
};

} // namespace Game::Location::Waves
