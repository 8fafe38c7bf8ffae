/*
 * Reads numbers in two stages so that the target types share one grammar. Parse checks the text
 * against a Style and reduces it to sign, digits and a power of ten; ToInteger or ToReal then
 * converts that and rejects what does not fit. ParseInto joins the two and settles the value left
 * on failure, and the public number overloads differ only in Style and target type.
 */
#include "balance/NumberSyntax.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace Game::Balance::NumberSyntax {

namespace {

// Switches for the optional parts of a number; surrounding white space and digits are accepted
// under each style. The constants below fill it by position, so the field order must match theirs.
struct Style {
    bool leadingSign = true;
    bool trailingSign = false;
    bool parentheses = false;
    bool decimalPoint = false;
    bool thousands = false;
    bool exponent = false;
    bool currency = false;
};

constexpr Style AnyStyle{true, true, true, true, true, true, true};
constexpr Style IntegerStyle{true, false, false, false, false, false, false};
constexpr Style DecimalStyle{true, false, false, true, true, true, false};

constexpr std::string_view CurrencySign = "\xC2\xA4"; // U+00A4, the invariant currency sign
// Keeps the exponent far beyond what the target types hold, yet small enough that the next
// `exponent * 10` plus a digit fits in a long.
constexpr long MaxExponent = 100000;

/// A number as read from text: sign, significant digits and the power of ten they are scaled by.
struct ParsedNumber {
    bool negative = false;
    std::string digits; ///< never empty; leading zeros removed (a lone "0" stays)
    long scale = 0;     ///< value = digits * 10^scale
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    bool PeekCurrency() const { return text_.substr(pos_).starts_with(CurrencySign); }
    void Skip(std::size_t count = 1) { pos_ += count; }
    void SkipWhite() {
        while (!AtEnd() && IsWhite(Peek())) {
            ++pos_;
        }
    }
    std::size_t Position() const { return pos_; }
    void Rewind(std::size_t position) { pos_ = position; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

std::optional<ParsedNumber> Parse(std::string_view text, const Style& style) {
    Reader in(text);
    ParsedNumber number;
    bool signSeen = false;
    bool parenthesis = false;
    bool currencySeen = false;

    in.SkipWhite();
    // Sign and currency may come in either order, once each. An opening parenthesis counts as the
    // sign, so "(-5)" fails, and white space after a sign ends the prefix, so "- 5" fails too.
    for (;;) {
        const char c = in.Peek();
        if (style.leadingSign && !signSeen && (c == '+' || c == '-')) {
            number.negative = c == '-';
            signSeen = true;
            in.Skip();
        } else if (style.parentheses && !signSeen && c == '(') {
            number.negative = true;
            signSeen = true;
            parenthesis = true;
            in.Skip();
        } else if (style.currency && !currencySeen && in.PeekCurrency()) {
            currencySeen = true;
            in.Skip(CurrencySign.size());
        } else {
            break;
        }
    }

    std::string digits;
    long fractionDigits = 0;
    bool inFraction = false;
    bool sawDigit = false;
    for (;;) {
        const char c = in.Peek();
        if (IsDigit(c)) {
            digits.push_back(c);
            sawDigit = true;
            if (inFraction) {
                ++fractionDigits;
            }
            in.Skip();
        } else if (style.thousands && c == ',' && sawDigit && !inFraction) {
            // Group sizes are not checked: "1,234" is 1234 and "1,5" is 15.
            in.Skip();
        } else if (style.decimalPoint && c == '.' && !inFraction) {
            inFraction = true;
            in.Skip();
        } else {
            break;
        }
    }
    if (!sawDigit) {
        return std::nullopt;
    }

    long exponent = 0;
    if (style.exponent && (in.Peek() == 'e' || in.Peek() == 'E')) {
        const std::size_t mark = in.Position();
        in.Skip();
        bool exponentNegative = false;
        if (in.Peek() == '+' || in.Peek() == '-') {
            exponentNegative = in.Peek() == '-';
            in.Skip();
        }
        if (IsDigit(in.Peek())) {
            while (IsDigit(in.Peek())) {
                exponent = std::min(MaxExponent, exponent * 10 + (in.Peek() - '0'));
                in.Skip();
            }
            if (exponentNegative) {
                exponent = -exponent;
            }
        } else {
            // An 'e' without digits is given back, and the loop below then rejects it; otherwise
            // "5e" would read as 5.
            in.Rewind(mark);
        }
    }

    // Only closing parts may follow the digits; `signSeen` still holds from the prefix, so under
    // AnyStyle "5-" is -5 but "-5-" fails.
    for (;;) {
        const char c = in.Peek();
        // Peek returns '\0' both at the end and for a zero byte in the text, so the end is tested
        // by position.
        if (in.AtEnd()) {
            break;
        }
        if (IsWhite(c)) {
            in.SkipWhite();
        } else if (style.trailingSign && !signSeen && (c == '+' || c == '-')) {
            number.negative = c == '-';
            signSeen = true;
            in.Skip();
        } else if (parenthesis && c == ')') {
            parenthesis = false;
            in.Skip();
        } else if (style.currency && !currencySeen && in.PeekCurrency()) {
            currencySeen = true;
            in.Skip(CurrencySign.size());
        } else {
            return std::nullopt;
        }
    }
    if (parenthesis) {
        return std::nullopt;
    }

    const auto firstSignificant = digits.find_first_not_of('0');
    number.digits = firstSignificant == std::string::npos ? "0" : digits.substr(firstSignificant);
    // "007.50" gives digits "750" and scale -2, while "1.5e1" gives "15" and scale 0, which an
    // integer target accepts.
    number.scale = exponent - fractionDigits;
    if (number.digits == "0") {
        // Zero needs no scale: "0e50" would otherwise fail the size check in ToInteger.
        number.scale = 0;
    }
    return number;
}

// Works on the decimal digits rather than through a floating-point value, so 64-bit integers stay
// exact. `value` is written only on success.
template <class Integer>
bool ToInteger(const ParsedNumber& number, Integer& value) {
    std::string digits = number.digits;
    if (number.scale < 0) {
        const auto dropped = static_cast<std::size_t>(-number.scale);
        if (dropped >= digits.size()) {
            if (digits.find_first_not_of('0') != std::string::npos) {
                return false;
            }
            digits = "0";
        } else {
            // The last `dropped` digits are the fraction: "30" with scale -1 loses a zero and
            // becomes 3, while "35" with scale -1 fails.
            if (digits.find_first_not_of('0', digits.size() - dropped) != std::string::npos) {
                return false;
            }
            digits.resize(digits.size() - dropped);
        }
    } else if (number.scale > 0) {
        // The first digit is not zero here, so a larger scale is certain to overflow; for a 32-bit
        // int the bound is 9 + 1 = 10. Checking first avoids appending a very long run of zeros.
        if (number.scale > std::numeric_limits<Integer>::digits10 + 1) {
            return false;
        }
        digits.append(static_cast<std::size_t>(number.scale), '0');
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return false;
    }
    using Limits = std::numeric_limits<Integer>;
    const auto maxPositive = static_cast<std::uint64_t>(Limits::max());
    if (number.negative) {
        if (magnitude > maxPositive + 1) {
            return false;
        }
        // The lowest value has no positive counterpart in the type: 2147483648 does not fit a
        // 32-bit int, so it cannot be made by negating and is taken from the limits.
        value = magnitude == maxPositive + 1 ? Limits::min()
                                             : static_cast<Integer>(-static_cast<Integer>(magnitude));
    } else {
        if (magnitude > maxPositive) {
            return false;
        }
        value = static_cast<Integer>(magnitude);
    }
    return true;
}

template <class Real>
bool ToReal(const ParsedNumber& number, Real& value) {
    // One conversion of all digits with their scale, such as "314e-2" for 3.14, avoids the extra
    // rounding of scaling afterwards. Out of range fails: 1e39 is too large for a float but not
    // for a double.
    const std::string text = number.digits + "e" + std::to_string(number.scale);
    Real parsed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = number.negative ? -parsed : parsed;
    return true;
}

template <class Target>
bool ParseInto(std::string_view text, const Style& style, Target& value) {
    // Set first so that each failing path leaves 0; the converted number is copied over it only on
    // success.
    value = 0;
    const auto number = Parse(text, style);
    if (!number) {
        return false;
    }
    Target result = 0;
    bool ok = false;
    if constexpr (std::is_floating_point_v<Target>) {
        ok = ToReal(*number, result);
    } else {
        ok = ToInteger(*number, result);
    }
    if (ok) {
        value = result;
    }
    return ok;
}

} // namespace

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool TryParseAny(std::string_view text, int& value) {
    return ParseInto(text, AnyStyle, value);
}
bool TryParseAny(std::string_view text, std::int64_t& value) {
    return ParseInto(text, AnyStyle, value);
}
bool TryParseAny(std::string_view text, float& value) {
    return ParseInto(text, AnyStyle, value);
}
bool TryParseAny(std::string_view text, double& value) {
    return ParseInto(text, AnyStyle, value);
}

bool TryParseStrictInteger(std::string_view text, int& value) {
    return ParseInto(text, IntegerStyle, value);
}
bool TryParseStrictInteger(std::string_view text, std::int64_t& value) {
    return ParseInto(text, IntegerStyle, value);
}

bool TryParseStrictDecimal(std::string_view text, float& value) {
    return ParseInto(text, DecimalStyle, value);
}
bool TryParseStrictDecimal(std::string_view text, double& value) {
    return ParseInto(text, DecimalStyle, value);
}

bool TryParseBool(std::string_view text, bool& value) {
    value = false;
    const std::string_view trimmed = TrimWhite(text);
    // Only `a` is folded, so `b` must be given in lower case.
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            const char lower = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
            if (lower != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoreCase(trimmed, "true")) {
        value = true;
        return true;
    }
    // `value` is already false, so only whether the word matched is left to return.
    return equalsIgnoreCase(trimmed, "false");
}

} // namespace Game::Balance::NumberSyntax
