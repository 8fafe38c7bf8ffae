#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Balance {

/// Reads numbers and flags written in table cells, independent of the machine's locale. Three syntaxes:
///
/// - Permissive ("any"): surrounding white space, a leading or trailing sign, a negative number in
///   parentheses, '.' as decimal point, ',' as group separator after the first digit of the integer part,
///   an exponent, and the currency sign U+00A4. Integer targets accept a fractional part only when it is
///   all zeros ("3.0" is 3, "3.5" fails).
/// - Strict integer: surrounding white space and a leading sign around the digits, nothing else.
/// - Strict decimal: surrounding white space, a leading sign, '.' as decimal point, ',' as group separator
///   and an exponent.
///
/// Every function leaves `value` at 0 (false) when it returns false. Overflow fails.
namespace NumberSyntax {

bool TryParseAny(std::string_view text, int& value);
bool TryParseAny(std::string_view text, std::int64_t& value);
bool TryParseAny(std::string_view text, float& value);
bool TryParseAny(std::string_view text, double& value);

bool TryParseStrictInteger(std::string_view text, int& value);
bool TryParseStrictInteger(std::string_view text, std::int64_t& value);

bool TryParseStrictDecimal(std::string_view text, float& value);
bool TryParseStrictDecimal(std::string_view text, double& value);

/// "True" or "False" in any letter case, surrounding white space allowed.
bool TryParseBool(std::string_view text, bool& value);

/// The white space the parsers skip: tab, line feed, vertical tab, form feed, carriage return, blank.
bool IsWhite(char c);
std::string_view TrimWhite(std::string_view text);

} // namespace NumberSyntax

} // namespace Game::Balance
