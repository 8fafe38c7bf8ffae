/*
 * Turns the lines of a translation sheet into rows and answers lookups from dictionaries built out
 * of them. OnData() rebuilds only the rows; FillDictionary() then copies one language column into
 * the current dictionary and one into the fallback dictionary, so lookups keep the previous texts
 * until a refill. Init(), the first readiness signal and language changes bring that refill. The
 * column is picked with Localizator::GetLanguage(), so filling a table that has rows also starts
 * the localizator.
 */
#include "localization/LocalizationTable.h"

#include "balance/NumberSyntax.h"
#include "localization/LetterCase.h"
#include "localization/Localizator.h"

namespace Game::Localization {

namespace {

bool IsBlank(std::string_view text) {
    return Balance::NumberSyntax::TrimWhite(text).empty();
}

std::string ReplaceAll(const std::string& text, std::string_view marker, std::string_view replacement) {
    // An empty marker would be found at the same position again and again, and the loop would not
    // end.
    if (marker.empty()) {
        return text;
    }
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, from)) {
        out.append(text, from, at - from).append(replacement);
        from = at + marker.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

bool Find(const LocalizationTable::Dictionary& dictionary, std::string_view key, std::string& text) {
    // The key is copied because KeyLess allows no search by string_view. On a miss `text` stays
    // untouched.
    const auto found = dictionary.find(std::string(key));
    if (found == dictionary.end() || IsBlank(found->second)) {
        return false;
    }
    text = found->second;
    return true;
}

} // namespace

bool LocalizationTable::KeyLess::operator()(const std::string& a, const std::string& b) const {
    if (mode == CompareKeys::IgnoreCase) {
        return LetterCase::ToUpper(a) < LetterCase::ToUpper(b);
    }
    return a < b;
}

LocalizationTable::LocalizationTable(std::string name) : SimpleTSVRemoteData(std::move(name)) {}

std::string LocalizationTable::operator[](std::string_view key) const {
    std::string text;
    TryGet(key, text);
    return text;
}

bool LocalizationTable::TryGet(std::string_view key, std::string& text) const {
    if (!IsBlank(key) && Find(dictionary, key, text)) {
        return true;
    }
    text = std::string(key);
    return false;
}

// Unlike TryGet(), this leaves `text` alone on a miss. While the current column is also the
// fallback column, the second dictionary is empty and the answer is false.
bool LocalizationTable::TryGetFallback(std::string_view key, std::string& text) const {
    return !IsBlank(key) && Find(fallbackDictionary, key, text);
}

bool LocalizationTable::TranslationExist(std::string_view key) const {
    std::string text;
    return TryGet(key, text);
}

std::map<Language, std::string> LocalizationTable::GetAll(std::string_view key) const {
    std::map<Language, std::string> texts;
    if (table.empty()) {
        return texts;
    }
    const std::vector<std::string>& header = table.front().Values;
    for (std::size_t row = 1; row < table.size(); ++row) {
        // The comparison is exact here, even when the dictionaries ignore letter case.
        if (table[row].Key != key) {
            continue;
        }
        const std::vector<std::string>& values = table[row].Values;
        for (std::size_t i = 0; i < values.size() && i < header.size(); ++i) {
            const std::optional<Language> language = ParseLanguageHeader(header[i]);
            if (language && !IsBlank(values[i]) && !texts.contains(*language)) {
                texts.emplace(*language, values[i]);
            }
        }
        break;
    }
    return texts;
}

void LocalizationTable::Init() {
    if (!initialized) {
        // The map takes its ordering at this point, so keysCompare must be set before the first
        // Init(); a later change does not reach the dictionaries.
        dictionary = Dictionary(KeyLess{keysCompare});
        fallbackDictionary = Dictionary(KeyLess{keysCompare});
        OnDataReady.AddListener(this, &LocalizationTable::OnDataReadyHandler);
        follower.Follow([this] { FillDictionary(); });
        FillDictionary();
        initialized = true;
    }
    SimpleTSVRemoteData::Init();
}

void LocalizationTable::OnDataReadyHandler(const bool& /*withFetching*/) {
    if (filledOnReady) {
        return;
    }
    filledOnReady = true;
    FillDictionary();
}

void LocalizationTable::FillDictionary() {
    // Leaving before anything is cleared keeps the earlier texts and languages.
    if (table.empty()) {
        return;
    }
    availableLanguages.clear();
    const Language current = Localizator::GetLanguage();
    const std::vector<std::string>& header = table.front().Values;
    std::size_t chosen = 0;
    bool chosenFound = false;
    std::optional<std::size_t> fallback;
    for (std::size_t i = 0; i < header.size() && !IsBlank(header[i]); ++i) {
        const std::optional<Language> language = ParseLanguageHeader(header[i]);
        if (!language) {
            continue;
        }
        availableLanguages.push_back(*language);
        if (!chosenFound && *language == current) {
            chosen = i;
            chosenFound = true;
        }
        if (!fallback && *language == FallbackLanguage) {
            fallback = i;
        }
    }
    if (availableLanguages.empty()) {
        return;
    }
    // With the language columns Russian, English, a current Russian gives chosen 0 and fallback 1;
    // a current English gives 1 and 1; a current French is not found, so chosen stays 0 and
    // fallback is 1.
    const std::size_t fallbackColumn = fallback.value_or(0);
    const auto fill = [this](Dictionary& target, std::size_t column) {
        target.clear();
        for (std::size_t row = 1; row < table.size(); ++row) {
            const std::vector<std::string>& values = table[row].Values;
            if (column < values.size() && !IsBlank(values[column])) {
                // A repeated key takes the text of its last row that is not blank in this column;
                // a blank cell further down does not erase it.
                target.insert_or_assign(table[row].Key, values[column]);
            }
        }
    };
    fill(dictionary, chosen);
    if (fallbackColumn != chosen) {
        fill(fallbackDictionary, fallbackColumn);
    } else {
        // Texts from an earlier language choice would otherwise stay behind as fallbacks.
        fallbackDictionary.clear();
    }
}

void LocalizationTable::OnData(const Balance::TextTable& data) {
    table.clear();
    for (const Balance::TextRow& line : data) {
        // The header passes through the same filter, so its label cell must not be blank, or the
        // next row would become row 0.
        if (line.size() <= 1 || IsBlank(line.front())) {
            continue;
        }
        bool anyText = false;
        for (std::size_t i = 1; i < line.size() && !anyText; ++i) {
            anyText = !IsBlank(line[i]);
        }
        if (!anyText) {
            continue;
        }
        LocalizationRow row;
        row.Key = line.front();
        for (std::size_t i = 1; i < line.size(); ++i) {
            std::string value = line[i];
            // The markers are applied one after another to the same value, so their order matters
            // when one contains another.
            for (const std::string& marker : newLineTokens) {
                value = ReplaceAll(value, marker, "\n");
            }
            row.Values.push_back(std::move(value));
        }
        table.push_back(std::move(row));
    }
}

} // namespace Game::Localization
