#pragma once

#include "balance/ContentProblem.h"
#include "localization/TranslationCheck.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Game::App {

/// The translation part of the content check: every sheet on its own (see Localization::TranslationCheck),
/// then every key the game shows: each key the code names (Localization::TextKeys::All) and each cell of
/// the content columns that hold keys (KeyColumns) must have a row in the general table.
class TranslationContentCheck {
public:
    /// A column of a balance table whose cells are translation keys, not texts.
    struct KeyColumn {
        std::string table;  ///< The table type ("BuffsInfo").
        std::string column; ///< Its title ("Desc").
    };

    static const std::vector<KeyColumn>& KeyColumns();

    /// The keys of the code and of the key columns of the content in `contentRoot`, each with its place.
    static std::vector<Localization::TranslationCheck::KeyUse>
    UsedKeys(const std::filesystem::path& contentRoot);

    static void Run(const std::filesystem::path& contentRoot, Balance::ContentProblems& problems);
};

} // namespace Game::App
