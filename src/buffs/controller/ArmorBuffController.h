#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Physical resistance added by the Armor buff (0 without it).
class ArmorBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Armor, &BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs
