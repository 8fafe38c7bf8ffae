#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Divisor of the attack interval from the AttackSpeed buff (1 without it).
class AttackSpeedBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::AttackSpeed, &BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs
