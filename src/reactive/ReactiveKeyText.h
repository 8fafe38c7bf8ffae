#pragma once

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace Game::Reactive {

/// The text form of a dictionary key, as member names of the saved object: strings as they are,
/// integers and enumerations (by their integer values) in plain decimal.
template <class Key>
std::string KeyToText(const Key& key) {
    if constexpr (std::is_convertible_v<const Key&, std::string_view>) {
        return std::string(std::string_view(key));
    } else if constexpr (std::is_enum_v<Key>) {
        return KeyToText(static_cast<std::underlying_type_t<Key>>(key));
    } else {
        static_assert(std::is_integral_v<Key>, "dictionary keys are strings, integers or enumerations");
        return std::to_string(key);
    }
}

/// Reads a key from its text form; false, leaving `key` alone, when the text is no such key.
template <class Key>
bool TryKeyFromText(std::string_view text, Key& key) {
    if constexpr (std::is_same_v<Key, std::string>) {
        key = std::string(text);
        return true;
    } else if constexpr (std::is_enum_v<Key>) {
        std::underlying_type_t<Key> number{};
        if (!TryKeyFromText(text, number)) {
            return false;
        }
        key = static_cast<Key>(number);
        return true;
    } else {
        static_assert(std::is_integral_v<Key>, "dictionary keys are strings, integers or enumerations");
        Key number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc{} || end != text.data() + text.size()) {
            return false;
        }
        key = number;
        return true;
    }
}

} // namespace Game::Reactive
