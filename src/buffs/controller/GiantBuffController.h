#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// The Giant buff: more hit points and a bigger body (both factors 1 without it).
class GiantBuffController {
public:
    static float TryGetHitPointsMultiplier(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Giant, &BuffValueInfo::Value1, 1.0f);
    }
    static float TryGetUnitSizeMultiplier(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Giant, &BuffValueInfo::Value2, 1.0f);
    }
    static bool EntityHasBuff(const EntityBuffViewController* holder) {
        return BuffLookup::Has(holder, EntityBuffType::Giant);
    }
};

} // namespace Game::Buffs
