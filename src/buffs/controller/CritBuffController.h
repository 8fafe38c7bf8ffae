#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// The Crit buff: critical damage factor (1 without it) and critical chance (0 without it).
class CritBuffController {
public:
    static float TryGetCritDamageMultiplier(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Crit, &BuffValueInfo::Value1, 1.0f);
    }
    static float TryGetCritChance(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Crit, &BuffValueInfo::Value2, 0.0f);
    }
};

} // namespace Game::Buffs
