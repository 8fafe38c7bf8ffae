#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Divisor of the ability cooldown from the CastSpeed buff (1 without it).
class CastSpeedBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::CastSpeed, &BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs
