#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Chance of a repeated hit from the DoubleAttack buff (0 without it).
class DoubleAttackBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::DoubleAttack, &BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs
