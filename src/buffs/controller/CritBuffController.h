#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// The Crit buff: critical damage factor (1 without it) and critical chance (0 without it).
class CritBuffController {
public:
    static float TryGetCritDamageMultiplier(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Crit, &Data::BuffValueInfo::Value1, 1.0f);
    }
    static float TryGetCritChance(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Crit, &Data::BuffValueInfo::Value2, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
