#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Dodge chance of the Dodge buff (0 without it).
class DodgeBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Dodge, &BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs
