#pragma once

#include "reactive/IReadWriteReactive.h"
#include "reactive/ReactiveTraits.h"
#include "reactive/ReactiveTypeName.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Game::Reactive {

/// Conversions between typed values and the untyped value (JSON) of the reactive interfaces.
///
/// Booleans, numbers, strings, enumerations (as their integers), optionals (absent = null) and reactive
/// objects held by pointer (as their own untyped value) convert both ways; other types convert when
/// nlohmann::json knows them (to_json/from_json next to the type). The reading side checks the JSON type
/// strictly: a string is no number, a fraction is no integer, a number out of range is refused.

namespace Detail {

template <class T>
constexpr bool ReactiveHandle() {
    if constexpr (IsSharedPtr<T>::value) {
        return std::is_base_of_v<IReadWriteReactive<>, typename T::element_type> &&
               std::is_default_constructible_v<typename T::element_type>;
    } else {
        return false;
    }
}

/// A shared_ptr to a writable reactive object that can be made empty: read by filling a new object.
template <class T>
inline constexpr bool IsReactiveHandle = ReactiveHandle<T>();

} // namespace Detail

template <class T>
nlohmann::json ToUntyped(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? ToUntyped(*value) : nlohmann::json(nullptr);
    } else if constexpr (Detail::IsPointerLike<T>) {
        if (!value) {
            return nullptr;
        }
        if constexpr (std::is_base_of_v<IReadOnlyReactive<>, std::remove_cvref_t<decltype(*value)>>) {
            return value->GetValueUntyped();
        } else {
            return ToUntyped(*value);
        }
    } else if constexpr (std::is_constructible_v<nlohmann::json, const T&>) {
        return nlohmann::json(value);
    } else {
        throw std::logic_error(ReactiveTypeName<T>() + " has no untyped form");
    }
}

/// Reads `untyped` into `out` when it holds a value of type T; otherwise leaves `out` as it was.
template <class T>
bool TryFromUntyped(const nlohmann::json& untyped, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!untyped.is_boolean()) {
            return false;
        }
        out = untyped.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        if (untyped.is_number_unsigned()) {
            const auto number = untyped.get<std::uint64_t>();
            if (number > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        }
        if (untyped.is_number_integer()) {
            const auto number = untyped.get<std::int64_t>();
            if (!std::in_range<T>(number)) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        }
        if (untyped.is_number_float()) {
            // A whole number written with a fraction part ("3.0") is still that integer.
            const double number = untyped.get<double>();
            // The bounds as doubles may round up (2^63 for int64): the upper one is exclusive past 2^53.
            const double lowest = static_cast<double>(std::numeric_limits<T>::min());
            const double highest = static_cast<double>(std::numeric_limits<T>::max());
            if (!std::isfinite(number) || std::trunc(number) != number || number < lowest ||
                number >= highest + (highest < 9007199254740992.0 ? 1.0 : 0.0)) {
                return false;
            }
            out = static_cast<T>(number);
            return true;
        }
        return false;
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!untyped.is_number()) {
            return false;
        }
        const double number = untyped.get<double>();
        // A finite number beyond the type's range has no value of the type (converting it is undefined).
        if (std::isfinite(number) && std::fabs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!untyped.is_string()) {
            return false;
        }
        out = untyped.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!TryFromUntyped(untyped, number)) {
            return false;
        }
        out = static_cast<T>(number);
        return true;
    } else if constexpr (Detail::IsOptional<T>::value) {
        if (untyped.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type inner{};
        if (!TryFromUntyped(untyped, inner)) {
            return false;
        }
        out = std::move(inner);
        return true;
    } else if constexpr (Detail::IsReactiveHandle<T>) {
        if (untyped.is_null()) {
            out.reset();
            return true;
        }
        auto item = std::make_shared<typename T::element_type>();
        try {
            item->SetValueUntyped(untyped);
        } catch (const std::exception&) {
            return false;
        }
        out = std::move(item);
        return true;
    } else if constexpr (requires { untyped.get<T>(); }) {
        try {
            out = untyped.get<T>();
            return true;
        } catch (const nlohmann::json::exception&) {
            return false;
        }
    } else {
        return false;
    }
}

/// The untyped value as JSON text, cut to a readable length for messages (a value from a damaged file can
/// be megabytes long, or hold bytes that are no UTF-8).
inline std::string UntypedExcerpt(const nlohmann::json& untyped) {
    constexpr std::size_t limit = 40;
    std::string text = untyped.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > limit) {
        text = text.substr(0, limit) + "... (" + std::to_string(text.size()) + " characters)";
    }
    return text;
}

/// Like TryFromUntyped, but a value of another type is an error.
template <class T>
T FromUntyped(const nlohmann::json& untyped) {
    T value{};
    if (!TryFromUntyped(untyped, value)) {
        throw std::invalid_argument("Cannot read " + UntypedExcerpt(untyped) + " as " +
                                    ReactiveTypeName<T>());
    }
    return value;
}

/// The untyped value as it appears in messages: strings bare, everything else as JSON text.
inline std::string UntypedText(const nlohmann::json& untyped) {
    return untyped.is_string() ? untyped.get<std::string>() : untyped.dump();
}

} // namespace Game::Reactive
