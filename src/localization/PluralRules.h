#pragma once

#include "localization/Language.h"

#include <cstddef>

namespace Game::Localization {

/// How many forms a word takes after a number in each language, and which one a number needs. A plural
/// placeholder lists the forms in this order:
///
/// - English and most languages: one (1), other (0, 2, 1.5, ...).
/// - Russian, Ukrainian, Belarusian: one (1, 21, 101), few (2-4, 22-24; fractions too: "1,5 волны"),
///   many (0, 5-20, 25-30, 11-14, 111).
/// - Polish: one (1 only), few (2-4, 22-24, not 12-14), many (the rest); fractions take few.
/// - Czech, Slovak: one (1), few (2-4), many (the rest); fractions take few.
/// - French, Portuguese: one (0 and 1, fractions below 2), other.
/// - Chinese, Japanese, Korean, Thai, Vietnamese, Indonesian: one form.
namespace PluralRules {

std::size_t FormCount(Language language);

/// The position of the form `number` needs, below FormCount(language).
std::size_t FormIndex(Language language, double number);

} // namespace PluralRules

} // namespace Game::Localization
