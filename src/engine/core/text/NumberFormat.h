#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Engine::Text {

/// The number texts the game shows and logs, written exactly as the .NET runtime (Core 3.0 and later)
/// writes them with the invariant culture, so that tables, saves and screens read the same everywhere.
/// None of these depends on the process locale.
///
/// Rounding in every format with a fixed number of digits is half away from zero on the exact binary value
/// (2.5 -> "3", 1.005 -> "1.00" because 1.005 is stored as 1.00499...).

/// Default text of a double (ToString()): the shortest text that reads back as the same value, in fixed
/// notation unless the decimal exponent is 15 or more (beyond the digit count) or below -4:
/// 1.5 -> "1.5", 1 -> "1", 1e15 -> "1E+15", 1e-5 -> "1E-05", -0.0 -> "-0", "NaN", "Infinity", "-Infinity".
std::string FormatDouble(double value);

/// Default text of a float: as FormatDouble with the float's own shortest digits and 7 in place of 15
/// (1e7f -> "1E+07", 0.1f -> "0.1").
std::string FormatFloat(float value);

/// Default text of an integer: "-12", "0".
std::string FormatInteger(long long value);
std::string FormatUnsigned(unsigned long long value);

/// "F<decimals>": fixed notation with exactly `decimals` digits after the point ("F0": 2.5 -> "3",
/// "F2": 1.5 -> "1.50"). A negative value that rounds to zero keeps its sign ("-0"), as the runtime does.
/// `decimals` is clamped to 0..99.
std::string FormatFixed(double value, int decimals);

/// "x<digits>" / "X<digits>": hexadecimal of the value's bits (two's complement for negative values of the
/// given type), padded with zeros to at least `minDigits`: 0xEF with 2 -> "ef".
std::string FormatHexBits(std::uint64_t bits, int minDigits, bool upperCase = false);

template <std::integral Integer>
std::string FormatHex(Integer value, int minDigits, bool upperCase = false) {
    using Unsigned = std::make_unsigned_t<Integer>;
    return FormatHexBits(static_cast<std::uint64_t>(static_cast<Unsigned>(value)), minDigits, upperCase);
}

/// The custom format "00" (as many zeros as `minDigits`): the integer padded with leading zeros, the sign
/// before them: 5 -> "05", 123 -> "123", -5 -> "-05".
std::string FormatZeroPadded(long long value, int minDigits);

/// The custom format "+#;-#;0": the value rounded to a whole number with its sign, "0" when it rounds to
/// zero: 12.4 -> "+12", -3.5 -> "-4", 0.4 -> "0". NaN and the infinities give their default texts.
std::string FormatSignedWhole(double value);

} // namespace Engine::Text
