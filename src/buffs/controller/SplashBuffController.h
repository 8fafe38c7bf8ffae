#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// The Splash buff: a wider attack splash with its damage cut, and wider Explode and Heal areas.
class SplashBuffController {
public:
    static float TryGetAdditionalAttackSplashRadius(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value1);
    }
    static float TryGetAttackSplashDamageReductionMultiplier(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value2);
    }
    static float TryGetAdditionalWizardSplashRadius(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value3);
    }
    static float TryGetAdditionalHealerSplashRadius(const EntityBuffViewController* holder) {
        return Get(holder, &BuffValueInfo::Value4);
    }

private:
    static float Get(const EntityBuffViewController* holder, BuffLookup::Getter getter) {
        return BuffLookup::Value(holder, EntityBuffType::Splash, getter, 0.0f);
    }
};

} // namespace Game::Buffs
