#pragma once

#include "buffs/controller/BuffLookup.h"

#include <optional>

namespace Game::Buffs {

/// The Berserk buff's parameters for the berserk effect.
class BerserkBuffController {
public:
    struct BerserkBuffParams {
        BerserkBuffParams() = default;
        BerserkBuffParams(float speedMultiplier, float cooldown, float durationForFighters,
                          float durationForCasters)
            : SpeedMultiplier(speedMultiplier), Cooldown(cooldown), DurationForFighters(durationForFighters),
              DurationForCasters(durationForCasters) {}

        float SpeedMultiplier = 1.0f;
        float Cooldown = 0.0f;            ///< Seconds of calm between two rages.
        float DurationForFighters = 0.0f; ///< Seconds a rage lasts for every kind but the casters.
        float DurationForCasters = 0.0f;  ///< Seconds a rage lasts for Wizard and Druid.
    };

    static std::optional<BerserkBuffParams> TryGetBerserkBuffParams(const EntityBuffViewController* holder) {
        const BuffValueInfo* buff = holder == nullptr ? nullptr : holder->TryGetBuff(EntityBuffType::Berserk);
        if (buff == nullptr) {
            return std::nullopt;
        }
        return BerserkBuffParams(buff->Value1(), buff->Value2(), buff->Value3(), buff->Value4());
    }
};

} // namespace Game::Buffs
