#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// Life steal fraction of the Vampirism buff (0 without it).
class VampirismBuffController {
public:
    static float TryGetValue(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Vampirism, &Data::BuffValueInfo::Value1, 0.0f);
    }
};

} // namespace Game::Buffs::Controller
