#pragma once

#include "engine/core/text/NumberFormat.h"
#include "reactive/ReactiveTraits.h"

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Game::Reactive {

/// The default text of a value, as ToString() of the reactive types shows it: booleans "True"/"False",
/// numbers in the runtime's default number text, strings as they are, absent values (empty optional,
/// null pointer) "null", a pointed-to value by its own text.
///
/// Enumerations are written by member name through the free function every enumeration of the game has
/// next to it (found by argument-dependent lookup):
///     std::string ToString(LocationState state);
/// An enumeration without one is written as its integer. Other types need a `ToString()` member.
template <class T>
std::string ValueText(const T& value);

namespace Detail {

template <class T>
constexpr bool HasValueText() {
    if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                  std::is_convertible_v<const T&, std::string_view>) {
        return true;
    } else if constexpr (IsOptional<T>::value) {
        return HasValueText<typename T::value_type>();
    } else if constexpr (IsPointerLike<T>) {
        return HasValueText<std::remove_cvref_t<decltype(*std::declval<const T&>())>>();
    } else {
        return requires(const T& value) {
            value.ToString();
        };
    }
}

} // namespace Detail

/// Types ValueText can write.
template <class T>
concept HasValueText = Detail::HasValueText<T>();

template <class T>
std::string ValueText(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, float>) {
        return Engine::Text::FormatFloat(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return Engine::Text::FormatDouble(static_cast<double>(value));
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        return Engine::Text::FormatInteger(value);
    } else if constexpr (std::is_integral_v<T>) {
        return Engine::Text::FormatUnsigned(value);
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { ToString(value); }) {
            return std::string(ToString(value));
        } else {
            return ValueText(static_cast<std::underlying_type_t<T>>(value));
        }
    } else if constexpr (Detail::IsOptional<T>::value || Detail::IsPointerLike<T>) {
        return value ? ValueText(*value) : std::string("null");
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else {
        static_assert(Detail::AlwaysFalse<T>, "no text form: give the type a ToString() member");
        return {};
    }
}

} // namespace Game::Reactive
