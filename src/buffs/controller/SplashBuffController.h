#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// The Splash buff: a wider attack splash with its damage cut, and wider Explode and Heal areas.
class SplashBuffController {
public:
    static float TryGetAdditionalAttackSplashRadius(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value1);
    }
    static float
    TryGetAttackSplashDamageReductionMultiplier(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value2);
    }
    static float TryGetAdditionalWizardSplashRadius(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value3);
    }
    static float TryGetAdditionalHealerSplashRadius(const ViewController::EntityBuffViewController* holder) {
        return Get(holder, &Data::BuffValueInfo::Value4);
    }

private:
    static float Get(const ViewController::EntityBuffViewController* holder, BuffLookup::Getter getter) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Splash, getter, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
