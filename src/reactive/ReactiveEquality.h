#pragma once

#include "reactive/ReactiveTraits.h"

#include <cmath>
#include <concepts>
#include <type_traits>

namespace Game::Reactive {

/// The equality that decides whether an assignment is a change: numbers, booleans and enumerations by
/// value (NaN equals NaN, +0 equals -0), strings by content, two absent values equal, an absent and a
/// present one different, everything else by its own operator== (pointers by identity).
template <class T>
bool ReactiveEquals(const T& left, const T& right) {
    if constexpr (std::is_floating_point_v<T>) {
        return left == right || (std::isnan(left) && std::isnan(right));
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (left.has_value() != right.has_value()) {
            return false;
        }
        return !left.has_value() || ReactiveEquals(*left, *right);
    } else if constexpr (std::equality_comparable<T>) {
        return left == right;
    } else {
        static_assert(Detail::AlwaysFalse<T>, "a reactive value type needs operator==");
        return false;
    }
}

} // namespace Game::Reactive
