#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Chance of a repeated hit from the DoubleAttack buff (0 without it).
class DoubleAttackBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::DoubleAttack, &Data::BuffValueInfo::Value1,
                                 0.0f);
    }
};

} // namespace Game::Buffs::Controller
