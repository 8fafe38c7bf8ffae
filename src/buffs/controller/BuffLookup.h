#pragma once

#include "buffs/EntityBuffViewController.h"

#include <cmath>

namespace Game::Buffs {

/// Shared steps of the buff lookups: every lookup accepts a missing holder or buff and falls back.
class BuffLookup {
public:
    using Getter = float (BuffValueInfo::*)() const;

    static float Value(const EntityBuffViewController* holder, EntityBuffType type, Getter getter,
                       float fallback) {
        const BuffValueInfo* buff = holder == nullptr ? nullptr : holder->TryGetBuff(type);
        return buff == nullptr ? fallback : (buff->*getter)();
    }

    static bool Has(const EntityBuffViewController* holder, EntityBuffType type) {
        return holder != nullptr && holder->TryGetBuff(type) != nullptr;
    }

    /// Nearest whole number, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).
    static int RoundHalfToEven(float value) {
        const double rounded = std::round(static_cast<double>(value));
        if (std::fabs(static_cast<double>(value) - std::trunc(static_cast<double>(value))) == 0.5) {
            return static_cast<int>(2.0 * std::round(static_cast<double>(value) / 2.0));
        }
        return static_cast<int>(rounded);
    }
};

} // namespace Game::Buffs
