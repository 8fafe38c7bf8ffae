#pragma once

#include "balance/SimpleTSVRemoteData.h"
#include "localization/Language.h"
#include "localization/LanguageFollower.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Localization {

/// One translation sheet: a key column and one column per language. Row 0 is the header (any label,
/// then one language per column, up to the first empty header cell); every later row holds a key and
/// its text in each language. The table answers lookups in the current language from a dictionary it
/// refills on every language change, and keeps a second dictionary in the fallback language (English,
/// else the first column) for texts a language lacks.
class LocalizationTable : public Balance::SimpleTSVRemoteData {
public:
    enum class CompareKeys : std::uint8_t {
        Strict = 0,     ///< ordinal
        IgnoreCase = 1, ///< ordinal, ignoring letter case
    };

    struct LocalizationRow {
        std::string Key;
        std::vector<std::string> Values; ///< One per language column.
    };

    /// Compares keys as `keysCompare` says.
    struct KeyLess {
        CompareKeys mode = CompareKeys::Strict;
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Dictionary = std::map<std::string, std::string, KeyLess>;

    /// The language whose texts stand in for missing ones, when the table has it.
    static constexpr Language FallbackLanguage = Language::English;

    explicit LocalizationTable(std::string name);

    CompareKeys keysCompare = CompareKeys::Strict;
    /// Markers that stand for a line break in the sheet ("\n" written as two characters).
    std::vector<std::string> newLineTokens;
    /// The parsed sheet, header row first.
    std::vector<LocalizationRow> table;

    const std::string& TableName() const { return Name(); }
    const std::vector<Language>& AvailableLanguages() const { return availableLanguages; }
    bool IsInitialized() const { return initialized; }

    /// The current language's text; the key itself when the key is blank or unknown, or nothing was
    /// filled yet.
    std::string operator[](std::string_view key) const;
    /// True with a non-blank text of the current language; otherwise false, with `text` = `key`.
    bool TryGet(std::string_view key, std::string& text) const;
    /// The text of the fallback language, when the current one is another and the key has one there.
    bool TryGetFallback(std::string_view key, std::string& text) const;
    bool TranslationExist(std::string_view key) const;
    /// Every non-blank text of the first row whose key is exactly `key`, by language.
    std::map<Language, std::string> GetAll(std::string_view key) const;

    /// First call: sets up the dictionary, follows readiness and language changes, fills once. Every
    /// call then goes on to the remote table's own initialisation.
    void Init() override;

    /// Refills the dictionary for the current language from the rows.
    void FillDictionary();

protected:
    using SimpleTSVRemoteData::OnData;
    /// Fills the rows from the lines of a sheet (as a download or the shipped file gives them).
    void OnData(const Balance::TextTable& data) override;

private:
    void OnDataReadyHandler(const bool& withFetching);

    Dictionary dictionary;
    Dictionary fallbackDictionary;
    std::vector<Language> availableLanguages;
    bool initialized = false;
    bool filledOnReady = false;
    LanguageFollower follower;
};

} // namespace Game::Localization
