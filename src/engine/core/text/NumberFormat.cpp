/*
 * Turns numbers into text with std::to_chars, which ignores the locale. The general formats reduce
 * a value to its shortest digits and a decimal scale, and the scale then chooses fixed or exponent
 * notation. The formats with a fixed digit count instead expand the exact binary value and round
 * that text by hand, so no earlier rounding can shift a tie. NaN and the infinities are handled
 * first, because the later steps expect a finite magnitude without a sign.
 */
#include "engine/core/text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>

namespace Engine::Text {

namespace {

constexpr std::string_view NaNText = "NaN";
constexpr std::string_view PositiveInfinityText = "Infinity";
constexpr std::string_view NegativeInfinityText = "-Infinity";

/// Decimal digits of a non-negative value without leading zeros: value = 0.d1d2d3... x 10^scale.
struct Digits {
    // Holds at least one digit, with no point. 1.25e+15 gives "125" with scale 16.
    std::string digits;
    int scale = 0;
};

// Sets `text` and returns true only for NaN and the infinities; otherwise `text` is left
// untouched, so callers can go on appending to it.
bool SpecialText(double value, std::string& text) {
    if (std::isnan(value)) {
        text = NaNText;
        return true;
    }
    if (std::isinf(value)) {
        text = value > 0 ? PositiveInfinityText : NegativeInfinityText;
        return true;
    }
    return false;
}

/// Shortest round-trip digits of a finite, non-zero value, taken from its scientific text ("1.25e+15").
template <class Floating>
Digits ShortestDigits(Floating magnitude) {
    // The longest shortest-form double has 17 digits plus point and exponent, so 64 characters are
    // enough.
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t exponentAt = text.find('e');
    Digits out;
    for (const char c : text.substr(0, exponentAt)) {
        if (c != '.') {
            out.digits.push_back(c);
        }
    }
    // std::from_chars accepts a minus sign but not a plus, so "+15" must lose its sign while "-05"
    // can be read as it is.
    std::string_view exponentText = text.substr(exponentAt + 1);
    if (!exponentText.empty() && exponentText.front() == '+') {
        exponentText.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    while (out.digits.size() > 1 && out.digits.back() == '0') {
        out.digits.pop_back();
    }
    // Scientific text has one digit before the point, while `scale` counts from a point before the
    // first digit, hence the extra one.
    out.scale = exponent + 1;
    return out;
}

// Writes at least two exponent digits: -5 gives "E-05" and 100 gives "E+100".
void AppendExponent(std::string& text, int exponent) {
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    const std::string digits = FormatUnsigned(static_cast<unsigned long long>(std::abs(exponent)));
    if (digits.size() < 2) {
        text.push_back('0');
    }
    text += digits;
}

/// The runtime's general format over shortest digits: fixed unless the scale leaves [-3, maxDigits].
template <class Floating>
std::string FormatGeneral(Floating value, int defaultPrecision) {
    std::string text;
    if (SpecialText(static_cast<double>(value), text)) {
        return text;
    }
    // The sign bit is tested rather than `value < 0`, which is false for -0.0 and would lose its
    // sign.
    if (std::signbit(value)) {
        text.push_back('-');
    }
    if (value == 0) {
        text.push_back('0');
        return text;
    }
    const Digits number = ShortestDigits(std::fabs(value));
    const int digitCount = static_cast<int>(number.digits.size());
    // A value with more digits than the default precision stays fixed for longer: 1234567890123456
    // has 16 digits and scale 16, so it is written in full, while 1e15 has one digit and scale 16,
    // which exceeds 15.
    const int maxDigits = std::max(digitCount, defaultPrecision);
    const bool scientific = number.scale > maxDigits || number.scale < -3;
    // Number of digits before the point. Zero or less means the value is below one and needs a
    // leading "0", plus -pointAt zeros after the point.
    const int pointAt = scientific ? 1 : number.scale;

    if (pointAt > 0) {
        for (int i = 0; i < pointAt; ++i) {
            // Positions beyond the stored digits are zeros: "15" with scale 4 gives "1500".
            text.push_back(i < digitCount ? number.digits[static_cast<std::size_t>(i)] : '0');
        }
    } else {
        text.push_back('0');
    }
    // 0.0125 has digits "125" and scale -1, so one zero follows the point before all three digits
    // are appended.
    if (digitCount > pointAt) {
        text.push_back('.');
        for (int i = pointAt; i < 0; ++i) {
            text.push_back('0');
        }
        text.append(number.digits, static_cast<std::size_t>(std::max(pointAt, 0)), std::string::npos);
    }
    if (scientific) {
        AppendExponent(text, number.scale - 1);
    }
    return text;
}

/// The exact decimal text of |value| ("123.4560000..."), with at least `decimals` + 1 fraction digits.
std::string ExactFixedText(double magnitude, int decimals) {
    int binaryExponent = 0;
    // Gives magnitude = m x 2^e with m in [0.5, 1). 2.5 is 0.625 x 2^2, so e is 2 and the bound
    // below is 51 digits.
    std::frexp(magnitude, &binaryExponent);
    // A double is M x 2^(e-53) with a 53-bit M: it has at most 53 - e digits after the point.
    const int exactFractionDigits = std::clamp(53 - binaryExponent, 0, 1100);
    // One digit more than requested guarantees both a point and a first dropped digit for
    // RoundedMagnitude to read.
    const int precision = std::max(decimals + 1, exactFractionDigits);
    // The extra 320 characters cover the 309 integer digits of the largest double and the point.
    std::string buffer(static_cast<std::size_t>(precision) + 320, '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, precision);
    buffer.resize(static_cast<std::size_t>(result.ptr - buffer.data()));
    return buffer;
}

/// |value| rounded half away from zero to `decimals` fraction digits, as "123.46" (no sign).
std::string RoundedMagnitude(double magnitude, int decimals) {
    const std::string exact = ExactFixedText(magnitude, decimals);
    const std::size_t point = exact.find('.');
    std::string integerPart = exact.substr(0, point);
    std::string fraction = exact.substr(point + 1, static_cast<std::size_t>(decimals));
    // The text is exact, so the first dropped digit alone decides: '5' or more means at least
    // half.
    const bool roundUp = exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5';

    std::string digits = integerPart + fraction;
    if (roundUp) {
        // Carries from the last digit leftwards. 9.99 with one decimal gives "99", which becomes
        // "00" and then "100", read as "10.0".
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
                continue;
            }
            ++digits[i];
            break;
        }
        // True only when every digit was a nine; otherwise the loop stopped on a digit it had just
        // raised above zero.
        if (i == 0 && digits[0] == '0') {
            digits.insert(digits.begin(), '1');
        }
    }
    // Measured after the carry, since the integer part may have grown by one digit.
    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    std::string text = digits.substr(0, integerLength);
    if (decimals > 0) {
        text.push_back('.');
        text.append(digits, integerLength, std::string::npos);
    }
    return text;
}

bool IsAllZero(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == '0' || c == '.'; });
}

} // namespace

std::string FormatDouble(double value) {
    return FormatGeneral(value, 15);
}

// The template runs on the float itself; widening to double first would expose digits the float
// does not need.
std::string FormatFloat(float value) {
    return FormatGeneral(value, 7);
}

std::string FormatInteger(long long value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatUnsigned(unsigned long long value) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FormatFixed(double value, int decimals) {
    std::string text;
    if (SpecialText(value, text)) {
        return text;
    }
    // Keeps the count non-negative before it is cast to std::size_t in RoundedMagnitude.
    decimals = std::clamp(decimals, 0, 99);
    if (std::signbit(value)) {
        text.push_back('-');
    }
    text += RoundedMagnitude(std::fabs(value), decimals);
    return text;
}

std::string FormatHexBits(std::uint64_t bits, int minDigits, bool upperCase) {
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), bits, 16);
    std::string digits(buffer.data(), result.ptr);
    if (upperCase) {
        // std::to_chars writes lower-case hexadecimal, so only a to f need changing.
        std::transform(digits.begin(), digits.end(), digits.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c; });
    }
    const auto width = static_cast<std::size_t>(std::clamp(minDigits, 0, 99));
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return digits;
}

std::string FormatZeroPadded(long long value, int minDigits) {
    const bool negative = value < 0;
    // The magnitude of the lowest value does not fit in a long long, so negate in unsigned arithmetic.
    const unsigned long long magnitude =
        negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    std::string digits = FormatUnsigned(magnitude);
    // The width counts digits only, so a minus sign comes on top of it: -5 with 2 has three
    // characters.
    const auto width = static_cast<std::size_t>(std::clamp(minDigits, 0, 99));
    if (digits.size() < width) {
        digits.insert(0, width - digits.size(), '0');
    }
    return negative ? "-" + digits : digits;
}

std::string FormatSignedWhole(double value) {
    std::string text;
    if (SpecialText(value, text)) {
        return text;
    }
    const std::string magnitude = RoundedMagnitude(std::fabs(value), 0);
    // Tested on the rounded text, so -0.4 gives "0" without a sign while 0.5 gives "+1".
    if (IsAllZero(magnitude)) {
        return "0";
    }
    return (value < 0 ? "-" : "+") + magnitude;
}

} // namespace Engine::Text
