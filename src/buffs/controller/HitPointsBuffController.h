#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Maximum hit points factor of the HitPoints buff (1 without it).
class HitPointsBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::HitPoints, &Data::BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs::Controller
