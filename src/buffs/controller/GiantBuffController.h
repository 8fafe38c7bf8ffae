#pragma once

#include "buffs/controller/BuffLookup.h"

namespace Game::Buffs::Controller {

/// The Giant buff: more hit points and a bigger body (both factors 1 without it).
class GiantBuffController {
public:
    static float TryGetHitPointsMultiplier(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Giant, &Data::BuffValueInfo::Value1, 1.0f);
    }
    static float TryGetUnitSizeMultiplier(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Value(holder, Data::EntityBuffType::Giant, &Data::BuffValueInfo::Value2, 1.0f);
    }
    static bool EntityHasBuff(const ViewController::EntityBuffViewController* holder) {
        return BuffLookup::Has(holder, Data::EntityBuffType::Giant);
    }
};

} // namespace Game::Buffs::Controller
