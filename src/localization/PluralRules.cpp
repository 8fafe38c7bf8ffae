/*
 * Chooses which word form follows a number. Each language maps to a family of languages that share
 * a rule, and both the number of forms and the position of the needed form are derived from that
 * family. The two switches must therefore agree: a position has to stay below the count for the
 * same family.
 */
#include "localization/PluralRules.h"

#include <cmath>

namespace Game::Localization::PluralRules {

namespace {

enum class Family { OneOther, EastSlavic, Polish, CzechSlovak, French, None };

Family FamilyOf(Language language) {
    switch (language) {
    case Language::Russian:
    case Language::Ukrainian:
    case Language::Belarusian:
        return Family::EastSlavic;
    case Language::Polish:
        return Family::Polish;
    case Language::Czech:
    case Language::Slovak:
        return Family::CzechSlovak;
    case Language::French:
    case Language::Portuguese:
        return Family::French;
    case Language::Chinese:
    case Language::ChineseSimplified:
    case Language::ChineseTraditional:
    case Language::Japanese:
    case Language::Korean:
    case Language::Thai:
    case Language::Vietnamese:
    case Language::Indonesian:
        return Family::None;
    // A language not listed above gets the two-form rule with the singular for 1 only.
    default:
        return Family::OneOther;
    }
}

// Positions in the three-form lists. In two-form lists position 1 means "other", which is why
// those branches return a plain 1 instead of Few.
constexpr std::size_t One = 0;
constexpr std::size_t Few = 1;
constexpr std::size_t Many = 2;

} // namespace

std::size_t FormCount(Language language) {
    switch (FamilyOf(language)) {
    case Family::EastSlavic:
    case Family::Polish:
    case Family::CzechSlovak:
        return 3;
    case Family::None:
        return 1;
    default:
        return 2;
    }
}

std::size_t FormIndex(Language language, double number) {
    const double magnitude = std::fabs(number);
    // The sign is already dropped, so -1 counts as 1. The bound keeps the cast to long long in
    // range; infinities, NaN and numbers from 1e15 up count as not whole.
    const bool whole = std::isfinite(magnitude) && magnitude == std::floor(magnitude) && magnitude < 1e15;
    const auto n = whole ? static_cast<long long>(magnitude) : 0LL;
    const long long last = n % 10;
    const long long lastTwo = n % 100;
    switch (FamilyOf(language)) {
    case Family::None:
        return 0;
    case Family::French:
        return magnitude < 2.0 ? One : 1;
    case Family::EastSlavic:
        if (!whole) {
            return Few;
        }
        // 21 and 101 take the first form; 11 and 111 do not, because their last two digits are 11.
        if (last == 1 && lastTwo != 11) {
            return One;
        }
        return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? Few : Many;
    case Family::Polish:
        if (!whole) {
            return Few;
        }
        // Unlike the East Slavic rule, only 1 itself is singular here: 21 goes on to Many, while
        // 22 is Few and 12 is Many.
        if (n == 1) {
            return One;
        }
        return last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14) ? Few : Many;
    case Family::CzechSlovak:
        if (!whole) {
            return Few;
        }
        if (n == 1) {
            return One;
        }
        // The whole number is compared, not its last digit, so 22 is Many.
        return n >= 2 && n <= 4 ? Few : Many;
    case Family::OneOther:
        break;
    }
    return whole && n == 1 ? One : 1;
}

} // namespace Game::Localization::PluralRules
