#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Attack damage factor of the Attack buff (1 without it).
class AttackBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Attack, &BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs
