#pragma once

namespace Game::Localization {

/// The letter case a localized text is shown in.
enum class CaseType {
    Normal = 0,
    UpperCase = 1,
    /// The first letter in upper case, the rest as written.
    Capitalize = 2,
    LowerCase = 3,
    /// The first letter of every word in upper case, the rest as written.
    TitleCase = 4,
};

} // namespace Game::Localization
