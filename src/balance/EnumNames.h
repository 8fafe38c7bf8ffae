#pragma once

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game::Balance {

/// One member of an enumeration with its text form.
template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

/// The text form of `value`; its number as text when it is no member.
template <class E>
std::string EnumToString(std::span<const EnumName<E>> names, E value) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) {
            return std::string(entry.name);
        }
    }
    return std::to_string(static_cast<long long>(value));
}

template <class E>
bool EnumIsDefined(std::span<const EnumName<E>> names, E value) {
    for (const EnumName<E>& entry : names) {
        if (entry.value == value) {
            return true;
        }
    }
    return false;
}

/// Table-cell matching: letter case ignored; a member written with a leading underscore also matches the
/// text without it. Nothing when no member matches.
template <class E>
std::optional<E> EnumFromNameIgnoreCase(std::span<const EnumName<E>> names, std::string_view text) {
    for (const EnumName<E>& entry : names) {
        std::string_view name = entry.name;
        if (TextCase::EqualsIgnoreCase(name, text)) {
            return entry.value;
        }
        if (name.starts_with('_') && TextCase::EqualsIgnoreCase(name.substr(1), text)) {
            return entry.value;
        }
    }
    return std::nullopt;
}

/// The standard enumeration parse: surrounding white space dropped, then an exact (case-sensitive) member
/// name, or an integer, which is accepted whether or not a member has that value.
template <class E>
bool EnumTryParse(std::span<const EnumName<E>> names, std::string_view text, E& value) {
    value = E{};
    const std::string_view trimmed = NumberSyntax::TrimWhite(text);
    for (const EnumName<E>& entry : names) {
        if (entry.name == trimmed) {
            value = entry.value;
            return true;
        }
    }
    int number = 0;
    if (NumberSyntax::TryParseStrictInteger(trimmed, number)) {
        value = static_cast<E>(number);
        return true;
    }
    return false;
}

} // namespace Game::Balance
