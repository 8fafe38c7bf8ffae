#pragma once

#include "balance/ContentProblem.h"
#include "localization/Language.h"
#include "localization/LocalizationTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Localization {

/// Checks translation sheets the way designers need it: every problem with file, row (1-based, the header
/// is row 1) and column (the header title of the language, or of the key column).
class TranslationCheck {
public:
    /// The languages the game ships texts in: every sheet needs a column for each.
    static const std::vector<Language>& ShippedLanguages();

    /// One place that shows the text of a key: the code (no file) or a cell of a content file.
    struct KeyUse {
        std::string key;
        std::string file; ///< The content file that names the key; empty for the code.
        int row = 0;
        std::string column;
        std::string table; ///< The translation table asked; empty for the general table.
    };

    /// The sheet on its own: a header that reads as no language, a shipped language without a column, a
    /// key listed twice, a key or a text missing, an empty cell, a malformed placeholder, placeholders
    /// that differ from the fallback language's text, a plural placeholder with the wrong number of forms
    /// for its language.
    static void CheckSheet(std::string_view text, const std::string& file,
                           LocalizationTable::CompareKeys keys, Balance::ContentProblems& problems);

    /// Every used key must have a row in its table (the general one unless the use names another).
    /// Problems of a content cell point at that cell; problems of the code point at the sheet.
    static void CheckUses(const std::vector<KeyUse>& uses,
                          const std::vector<const LocalizationTable*>& tables,
                          const std::vector<std::string>& files, Balance::ContentProblems& problems);
};

} // namespace Game::Localization
