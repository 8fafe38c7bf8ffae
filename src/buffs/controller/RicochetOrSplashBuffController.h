#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// The RicochetOrSplash buff: ricochets and their damage cut for ranged attackers, a wider splash and
/// its damage cut for melee attackers.
class RicochetOrSplashBuffController {
public:
    static int TryGetRicochetsCount(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::RoundHalfToEven(Get(holder, &Data::BuffValueInfo::Value1));
    }
    static float
    TryGetRicochetDamageReductionMultiplier(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value2);
    }
    static float TryGetAdditionalSplashRadius(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value3);
    }
    static float
    TryGetSplashDamageReductionMultiplier(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value4);
    }

private:
    static float Get(const ViewController::EntityBuffViewController* holder, BuffLookup::Getter getter) {
        return BuffLookup::Value(holder, Data::EntityBuffType::RicochetOrSplash, getter, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
