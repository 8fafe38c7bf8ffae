#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Divisor of the attack interval from the AttackSpeed buff (1 without it).
class AttackSpeedBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::AttackSpeed, &Data::BuffValueInfo::Value1,
                                 1.0f);
    }
};

} // namespace Game::Buffs::Controller
