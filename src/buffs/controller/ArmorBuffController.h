#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Physical resistance added by the Armor buff (0 without it).
class ArmorBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Armor, &Data::BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
