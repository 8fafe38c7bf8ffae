#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// The RicochetOrSplash buff: ricochets and their damage cut for ranged attackers, a wider splash and
/// its damage cut for melee attackers.
class RicochetOrSplashBuffController {
public:
    static int TryGetRicochetsCount(const EntityBuffViewController* holder) {
        return BuffLookup::RoundHalfToEven(Get(holder, &BuffValueInfo::Value1));
    }
    static float TryGetRicochetDamageReductionMultiplier(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value2);
    }
    static float TryGetAdditionalSplashRadius(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value3);
    }
    static float TryGetSplashDamageReductionMultiplier(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value4);
    }

private:
    static float Get(const EntityBuffViewController* holder, BuffLookup::Getter getter) {
        return BuffLookup::Value(holder, EntityBuffType::RicochetOrSplash, getter, 0.0f);
    }
};

} // namespace Game::Buffs
