#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Divisor of the ability cooldown from the CastSpeed buff (1 without it).
class CastSpeedBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::CastSpeed, &Data::BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs::Controller
