#pragma once

#include "buffs/controller/BuffLookup.h"

#include <optional>

namespace Game::Buffs {

/// The Shield buff's parameters for the shield effect.
class ShieldBuffController {
public:
    struct ShieldBuffParams {
        ShieldBuffParams() = default;
        ShieldBuffParams(float shieldPower, float rechargeCooldown)
            : ShieldPower(shieldPower), RechargeCooldown(rechargeCooldown) {}

        float ShieldPower = 0.0f;      ///< Share of the maximum hit points the shield holds.
        float RechargeCooldown = 0.0f; ///< Seconds between two refills.
    };

    static std::optional<ShieldBuffParams> TryGetShieldBuffParams(const EntityBuffViewController* holder) {
        const BuffValueInfo* buff = holder == nullptr ? nullptr : holder->TryGetBuff(EntityBuffType::Shield);
        if (buff == nullptr) {
            return std::nullopt;
        }
        return ShieldBuffParams(buff->Value1(), buff->Value2());
    }
};

} // namespace Game::Buffs
