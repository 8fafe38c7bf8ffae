/*
 * Turns an argument's stored value into a number or into text. Number() serves the plural choice
 * and the formatted ToText, and the plain ToText also supplies the value quoted in error messages.
 * A failed format returns nothing and sets the error; a successful one leaves the error untouched.
 */
#include "localization/TextArgument.h"

#include "balance/NumberSyntax.h"
#include "engine/core/text/NumberFormat.h"

#include <cmath>
#include <fmt/format.h>

namespace Game::Localization {

std::optional<double> TextArgument::Number() const {
    if (const auto* whole = std::get_if<long long>(&value)) {
        return static_cast<double>(*whole);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return *number;
    }
    // A text that reads as a number counts as one, so the text "3" can choose a plural form or
    // take a number format.
    if (const auto* text = std::get_if<std::string>(&value)) {
        double parsed = 0.0;
        if (Balance::NumberSyntax::TryParseStrictDecimal(*text, parsed)) {
            return parsed;
        }
    }
    return std::nullopt;
}

std::string TextArgument::ToText() const {
    if (const auto* whole = std::get_if<long long>(&value)) {
        return Engine::Text::FormatInteger(*whole);
    }
    if (const auto* number = std::get_if<double>(&value)) {
        return Engine::Text::FormatDouble(*number);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return {};
}

std::optional<std::string> TextArgument::ToText(std::string_view format, std::string& error) const {
    const std::optional<double> number = Number();
    if (!number) {
        error = fmt::format("the format '{0}' needs a number, not '{1}'", format, ToText());
        return std::nullopt;
    }
    if (format == "+#;-#;0") {
        return Engine::Text::FormatSignedWhole(*number);
    }
    // Only zeros: their count is the minimum width. The number is rounded first, halves away from
    // zero, so 6.5 in "00" gives "07".
    if (!format.empty() && format.find_first_not_of('0') == std::string_view::npos) {
        return Engine::Text::FormatZeroPadded(std::llround(*number), static_cast<int>(format.size()));
    }
    if (format.size() >= 1 && (format[0] == 'F' || format[0] == 'f')) {
        // A bare "F" means two decimals.
        int digits = 2;
        // After the letter only digits giving 0 to 99 pass: "F1" is accepted, while "F100", "F+2"
        // and "F2a" are refused.
        if (format.size() > 1 &&
            (!Balance::NumberSyntax::TryParseStrictInteger(format.substr(1), digits) || digits < 0 ||
             digits > 99 || format.find_first_not_of("0123456789", 1) != std::string_view::npos)) {
            error = fmt::format("'{0}' is no number format", format);
            return std::nullopt;
        }
        return Engine::Text::FormatFixed(*number, digits);
    }
    error = fmt::format("'{0}' is no number format (F0, F2, 00 or +#;-#;0)", format);
    return std::nullopt;
}

} // namespace Game::Localization
