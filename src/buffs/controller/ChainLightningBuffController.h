#pragma once

#include "buffs/controller/BuffLookup.h"

#include <algorithm>
#include <optional>

namespace Game::Buffs {

/// The ChainLightning buff's parameters for the chain-lightning effect.
class ChainLightningBuffController {
public:
    struct ChainLightningBuffParams {
        ChainLightningBuffParams() = default;
        /// Both counts are raised to at least 1.
        ChainLightningBuffParams(float damageFromHpMultiplier, int maximumTargetsCount, int strikeFrequency)
            : DamageFromHpMultiplier(damageFromHpMultiplier),
              MaximumTargetsCount(std::max(1, maximumTargetsCount)),
              StrikeFrequency(std::max(1, strikeFrequency)) {}

        float DamageFromHpMultiplier = 0.0f; ///< Damage per strike as a share of the maximum hit points.
        int MaximumTargetsCount = 1;         ///< Jumps after the first target.
        int StrikeFrequency = 1;             ///< Hits and casts needed for one strike.
    };

    static std::optional<ChainLightningBuffParams>
    TryGetChainLightningBuffParams(const EntityBuffViewController* holder) {
        const BuffValueInfo* buff =
            holder == nullptr ? nullptr : holder->TryGetBuff(EntityBuffType::ChainLightning);
        if (buff == nullptr) {
            return std::nullopt;
        }
        return ChainLightningBuffParams(buff->Value1(), BuffLookup::RoundHalfToEven(buff->Value2()),
                                        BuffLookup::RoundHalfToEven(buff->Value3()));
    }
};

} // namespace Game::Buffs
