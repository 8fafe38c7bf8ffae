#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Maximum hit points factor of the HitPoints buff (1 without it).
class HitPointsBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::HitPoints, &BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs
