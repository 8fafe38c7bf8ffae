/*
 * Holds the process-wide translation state and answers lookups from it. Public calls that need
 * tables or the language go through EnsureStarted(), which loads and initialises the tables once;
 * after Reset() the next such call loads them again. Get() asks one table, reports a miss and then
 * tries the fallback language, and the formatting calls build on it. A language change is first
 * written to the state or the preferences and then raised, because listeners such as the tables
 * read it back through GetLanguage().
 */
#include "localization/Localizator.h"

#include "balance/NumberSyntax.h"
#include "balance/TextCase.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlayerPrefs.h"
#include "localization/LetterCase.h"
#include "localization/LocalizationContent.h"
#include "localization/LocalizationTable.h"
#include "localization/TextFormat.h"

#include <algorithm>
#include <regex>

namespace Game::Localization {

namespace {

constexpr const char* ClassName = "Localizator";

// `general` points at a table owned by `tables`, so the two must be dropped together.
// `runLanguage` outranks the stored choice while it is set, and `loader` outlives Reset().
struct State {
    bool started = false;
    std::map<std::string, std::shared_ptr<LocalizationTable>> tables;
    LocalizationTable* general = nullptr;
    Engine::Event<> onLanguageChanged;
    Engine::Event<std::string, std::string> onMissedKey;
    unsigned generation = 0;
    std::optional<Language> runLanguage;
    Localizator::TableLoader loader;
};

/// Lives until the process ends: tables and components may still unsubscribe while statics go away.
State& TheState() {
    static State* state = new State();
    return *state;
}

const std::regex& PlaceholderPattern() {
    // The lookahead refuses braces that hold digits only: "{0}" is passed over, while
    // "{player_name}" and "{2x}" match and capture the name without its braces.
    static const std::regex pattern(R"((?!\{\d+\})\{([a-zA-Z\d_]+)\})");
    return pattern;
}

void Warn(std::string_view message) {
    Engine::PlatformLog::ClassMessage(Engine::LogType::Warning, ClassName, message);
}

std::string JoinLanguages(const std::vector<Language>& languages) {
    std::string text;
    for (const Language language : languages) {
        if (!text.empty()) {
            text += ", ";
        }
        text += LanguageName(language);
    }
    return text;
}

/// Looks `key` up in `table`; a miss is reported and falls back to the fallback language, then the key.
std::string Lookup(const LocalizationTable& table, std::string_view key, std::string_view tableName) {
    std::string text;
    if (table.TryGet(key, text)) {
        return text;
    }
    // TryGet() has already put the key into `text`, which is therefore the answer if the fallback
    // language has no text either.
    TheState().onMissedKey.Invoke(std::string(key), std::string(tableName));
    std::string fallback;
    return table.TryGetFallback(key, fallback) ? fallback : text;
}

} // namespace

void Localizator::EnsureStarted() {
    State& state = TheState();
    if (state.started) {
        return;
    }
    // Set before loading, because Init() on a table with rows asks GetLanguage(), which comes back
    // here and would start a second load.
    state.started = true;
    state.tables.clear();
    state.general = nullptr;
    const TableList tables = state.loader ? state.loader() : LocalizationContent::LoadShipped();
    // The started flag stays set, so an empty list is not asked for again until Reset().
    if (tables.empty()) {
        Warn("no tables exist");
        return;
    }
    for (const std::shared_ptr<LocalizationTable>& table : tables) {
        if (!table) {
            continue;
        }
        const std::string& name = table->TableName();
        if (Balance::NumberSyntax::TrimWhite(name).empty()) {
            Warn("table name is empty");
            continue;
        }
        // The first table of a name wins; later ones are neither kept nor initialised.
        if (state.tables.contains(name)) {
            Warn("table with name \"" + name + "\" already exist");
            continue;
        }
        state.tables.emplace(name, table);
        // Letter case is ignored only for this role. A table named "General" becomes the general
        // one, yet Get(key, "general") does not find it, because the map compares names exactly.
        const bool general = Balance::TextCase::EqualsIgnoreCase(name, GeneralTableName);
        if (general) {
            state.general = table.get();
        }
        table->Init();
        Engine::PlatformLog::ClassMessage(
            Engine::LogType::Log, ClassName,
            std::string(general ? "general" : "non-general") + " table '" + name +
                "' is loaded with languages: " + JoinLanguages(table->AvailableLanguages()));
    }
}

// Returns the live map, not a copy; Reset() empties it under anyone who holds the reference.
const std::map<std::string, std::shared_ptr<LocalizationTable>>& Localizator::Tables() {
    EnsureStarted();
    return TheState().tables;
}

LocalizationTable* Localizator::GeneralTable() {
    EnsureStarted();
    return TheState().general;
}

Engine::Event<>& Localizator::OnLanguageChanged() {
    // Loading first means the tables already follow the language before a caller can add a
    // listener of its own.
    EnsureStarted();
    return TheState().onLanguageChanged;
}

Engine::Event<std::string, std::string>& Localizator::OnMissedKey() {
    EnsureStarted();
    return TheState().onMissedKey;
}

// Nothing is cached: the run language, the preference and the device language are asked in this
// order on each call.
Language Localizator::GetLanguage() {
    EnsureStarted();
    const State& state = TheState();
    if (state.runLanguage) {
        return *state.runLanguage;
    }
    if (Engine::PlayerPrefs::HasKey(ForceLanguageKey)) {
        const int stored = Engine::PlayerPrefs::GetInt(ForceLanguageKey, -1);
        // A number no language has (an edited file) is no choice; the device language applies.
        if (stored >= 0 && stored < Engine::kSystemLanguageCount) {
            return static_cast<Language>(stored);
        }
    }
    return Engine::Application::systemLanguage();
}

void Localizator::SetLanguage(Language language) {
    EnsureStarted();
    // A run language left in place would hide the new choice from GetLanguage().
    TheState().runLanguage.reset();
    Engine::PlayerPrefs::SetInt(ForceLanguageKey, static_cast<int>(language));
    RaiseLanguageChanged();
}

// The preference is not touched, so passing nullopt brings back the stored choice or the device
// language.
void Localizator::SetRunLanguage(std::optional<Language> language) {
    EnsureStarted();
    TheState().runLanguage = language;
    RaiseLanguageChanged();
}

std::vector<Language> Localizator::Languages() {
    const LocalizationTable* general = GeneralTable();
    return general == nullptr ? std::vector<Language>{} : general->AvailableLanguages();
}

int Localizator::LanguageIndex() {
    const std::vector<Language> languages = Languages();
    const auto found = std::find(languages.begin(), languages.end(), GetLanguage());
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

void Localizator::SetLanguageIndex(int index) {
    const std::vector<Language> languages = Languages();
    // Without this exit `last` would be -1, an invalid upper bound for clamp, and the list would
    // have no element to take.
    if (languages.empty()) {
        return;
    }
    const int last = static_cast<int>(languages.size()) - 1;
    // With three languages, index 7 gives the last one (2) and -1 the first (0).
    SetLanguage(languages[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

// An unknown table name is a miss and does not lead to the general table. Without a general table,
// an empty name is a miss too.
std::string Localizator::Get(std::string_view key, std::string_view table) {
    EnsureStarted();
    State& state = TheState();
    if (table.empty() && state.general != nullptr) {
        return Lookup(*state.general, key, table);
    }
    if (!table.empty()) {
        if (const auto found = state.tables.find(std::string(table)); found != state.tables.end()) {
            return Lookup(*found->second, key, table);
        }
    }
    state.onMissedKey.Invoke(std::string(key), std::string(table));
    return std::string(key);
}

std::string Localizator::Get(std::string_view key, CaseType letters, std::string_view table) {
    // On a miss the key itself goes through the letter case: "menu_play" in upper case comes back
    // as "MENU_PLAY".
    return FormatString(Get(key, table), letters);
}

// Quieter and stricter than Get(): it raises no OnMissedKey and does not try the fallback
// language. A key with only an English text gives false and the key while Russian is current.
bool Localizator::TryGet(std::string_view key, std::string& text, std::string_view tableName) {
    EnsureStarted();
    const State& state = TheState();
    const LocalizationTable* table = nullptr;
    if (tableName.empty()) {
        table = state.general;
    } else if (const auto found = state.tables.find(std::string(tableName)); found != state.tables.end()) {
        table = found->second.get();
    }
    if (table == nullptr) {
        text = std::string(key);
        return false;
    }
    return table->TryGet(key, text);
}

std::string Localizator::GetComplex(std::string_view phrase) {
    // The iterator and its matches point into this copy, so it has to live as long as the loop.
    const std::string text(phrase);
    std::string out;
    auto last = text.cbegin();
    for (std::sregex_iterator it(text.cbegin(), text.cend(), PlaceholderPattern()), end; it != end; ++it) {
        const std::smatch& match = *it;
        out.append(last, match[0].first);
        // The inserted text is not searched again, so placeholders inside it stay as they are. An
        // unknown name loses its braces: "{player_name}" becomes "player_name".
        out += Get(match[1].str());
        last = match[0].second;
    }
    out.append(last, text.cend());
    return out;
}

std::string Localizator::Format(std::string_view key, const std::vector<TextArgument>& arguments,
                                CaseType letters) {
    // Letter case is applied before filling, so the arguments themselves do not pass through it.
    const std::string text = Get(key, letters);
    std::string error;
    if (std::optional<std::string> filled = TextFormat::Format(text, arguments, GetLanguage(), error)) {
        return *filled;
    }
    Engine::PlatformLog::ClassMessage(Engine::LogType::Error, ClassName,
                                      "cannot fill the text of '" + std::string(key) + "': " + error);
    return text;
}

std::map<Language, std::string> Localizator::GetAllValuesForKey(std::string_view key) {
    const LocalizationTable* general = GeneralTable();
    return general == nullptr ? std::map<Language, std::string>{} : general->GetAll(key);
}

// On a miss `table` is set to nullptr. The pointer found is not an owning one and must not be kept
// across Reset().
bool Localizator::TryGetTable(std::string_view name, LocalizationTable*& table) {
    EnsureStarted();
    const State& state = TheState();
    const auto found = state.tables.find(std::string(name));
    table = found == state.tables.end() ? nullptr : found->second.get();
    return table != nullptr;
}

bool Localizator::IsLocalizable(std::string_view key, std::string_view tableName) {
    if (key.empty()) {
        return false;
    }
    // An empty name has to be handled here, since TryGetTable() finds nothing under it:
    // EnsureStarted() refuses blank names. Neither path counts a fallback text or reports a miss.
    if (tableName.empty()) {
        const LocalizationTable* general = GeneralTable();
        return general != nullptr && general->TranslationExist(key);
    }
    LocalizationTable* table = nullptr;
    return TryGetTable(tableName, table) && table->TranslationExist(key);
}

std::string Localizator::linebreak(std::string_view text) {
    constexpr std::string_view marker = "<br>";
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(marker); at != std::string_view::npos; at = text.find(marker, from)) {
        out.append(text.substr(from, at - from)).append("\n");
        from = at + marker.size();
    }
    // When the text ends with the marker, `from` equals its size and the rest is empty, which
    // substr() allows. "a<br>b" continues at 5 and adds "b".
    out.append(text.substr(from));
    return out;
}

std::string Localizator::ToCapitalized(std::string_view text) {
    return LetterCase::Capitalize(text);
}

std::string Localizator::FormatString(std::string_view text, CaseType letters) {
    switch (letters) {
    case CaseType::UpperCase:
        return LetterCase::ToUpper(text);
    case CaseType::Capitalize:
        return LetterCase::Capitalize(text);
    case CaseType::LowerCase:
        return LetterCase::ToLower(text);
    case CaseType::TitleCase:
        return LetterCase::TitleCase(text);
    case CaseType::Normal:
        break;
    }
    return std::string(text);
}

// These positions are language numbers, not positions in Languages(), so they do not fit
// SetLanguageIndex().
std::vector<std::string> Localizator::GetAllLanguagesNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Engine::kSystemLanguageCount; ++i) {
        names.push_back(LanguageName(static_cast<Language>(i)));
    }
    return names;
}

void Localizator::LocalizatorSetDefault() {
    EnsureStarted();
    // The run language and the stored choice must both go, or GetLanguage() would not reach the
    // device language.
    TheState().runLanguage.reset();
    Engine::PlayerPrefs::DeleteKey(ForceLanguageKey);
    RaiseLanguageChanged();
}

void Localizator::LocalizatorSetEnglish() {
    SetLanguage(Language::English);
}

void Localizator::LocalizatorSetRussian() {
    SetLanguage(Language::Russian);
}

void Localizator::ForceFetch() {
    // Tables() loads the tables first if nothing has used them yet.
    for (const auto& [name, table] : Tables()) {
        table->FetchData();
    }
}

void Localizator::SetTableLoader(TableLoader loader) {
    // Reset() leaves the loader alone, so it is replaced separately. An empty function brings back
    // the shipped content.
    Reset();
    TheState().loader = std::move(loader);
}

void Localizator::Reset() {
    State& state = TheState();
    ++state.generation;
    state.onLanguageChanged.RemoveAllListeners();
    state.onMissedKey.RemoveAllListeners();
    state.general = nullptr;
    state.runLanguage.reset();
    state.started = false;
    // The tables are moved into a local map and released when the function ends, so a destructor
    // that unsubscribes through RemoveLanguageListener() meets a state that is already cleared.
    std::map<std::string, std::shared_ptr<LocalizationTable>> dropped;
    dropped.swap(state.tables);
}

void Localizator::RemoveLanguageListener(Engine::ListenerToken token) {
    TheState().onLanguageChanged.RemoveListener(token);
}

unsigned Localizator::Generation() {
    return TheState().generation;
}

void Localizator::RaiseLanguageChanged() {
    TheState().onLanguageChanged.Invoke();
}

} // namespace Game::Localization
