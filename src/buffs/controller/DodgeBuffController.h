#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Dodge chance of the Dodge buff (0 without it).
class DodgeBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Dodge, &Data::BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
