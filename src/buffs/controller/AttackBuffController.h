#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Attack damage factor of the Attack buff (1 without it).
class AttackBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Attack, &Data::BuffValueInfo::Value1, 1.0f);
    }
};

} // namespace Game::Buffs::Controller
