#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Game::Localization {

/// A value put into a numbered placeholder of a localized text: nothing, a text, a whole number or a
/// number with decimals.
class TextArgument {
public:
    TextArgument() = default;
    TextArgument(std::string text) : value(std::move(text)) {}
    TextArgument(std::string_view text) : value(std::string(text)) {}
    TextArgument(const char* text) : value(std::string(text)) {}
    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) TextArgument(Integer number)
        : value(static_cast<long long>(number)) {}
    TextArgument(double number) : value(number) {}
    TextArgument(float number) : value(static_cast<double>(number)) {}

    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value); }

    /// The number it holds, or the number its text reads as (invariant syntax); nothing otherwise.
    std::optional<double> Number() const;

    /// The default text: whole numbers as digits, other numbers in their shortest exact form ("1.5"),
    /// texts as they are, nothing as the empty text.
    std::string ToText() const;

    /// The text in a number format: "F<digits>" (fixed decimals, "F0"), zeros ("00": at least that many
    /// digits) or "+#;-#;0" (a signed whole number). `error` explains a format that does not apply.
    std::optional<std::string> ToText(std::string_view format, std::string& error) const;

    friend bool operator==(const TextArgument&, const TextArgument&) = default;

private:
    std::variant<std::monostate, std::string, long long, double> value;
};

} // namespace Game::Localization
