#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs {

/// Life steal fraction of the Vampirism buff (0 without it).
class VampirismBuffController {
public:
    static float TryGetValue(const EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, EntityBuffType::Vampirism, &BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs
