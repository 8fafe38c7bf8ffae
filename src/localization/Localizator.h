#pragma once

#include "engine/core/Event.h"
#include "localization/CaseType.h"
#include "localization/Language.h"
#include "localization/TextArgument.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Localization {

class LocalizationTable;

/// The one way texts are translated: it loads every translation table at its first use, chooses the
/// language (the player's stored choice, else the device language), answers lookups by key, formats
/// letter case and placeholders, and tells listeners when the language changes. Process-wide; main thread
/// only.
///
/// A key the current language lacks falls back to the fallback language's text (English), so a player
/// never reads a raw key where a translation is only incomplete; the miss is still reported through
/// OnMissedKey.
class Localizator {
public:
    /// The player preference holding the chosen language's number.
    static constexpr const char* ForceLanguageKey = "localizatorForceLanguage";
    static constexpr const char* GeneralTableName = "general";

    using TableList = std::vector<std::shared_ptr<LocalizationTable>>;
    /// Gives the translation tables to load, in load order.
    using TableLoader = std::function<TableList()>;

    // ---- tables and events ----------------------------------------------------------------------

    /// Every loaded table by its name (letter case counts).
    static const std::map<std::string, std::shared_ptr<LocalizationTable>>& Tables();
    /// The table named "general" in any letter case, or nullptr.
    static LocalizationTable* GeneralTable();
    static Engine::Event<>& OnLanguageChanged();
    /// Raised with the key and the table name asked (empty for the general table) on every miss.
    static Engine::Event<std::string, std::string>& OnMissedKey();

    // ---- language -------------------------------------------------------------------------------

    /// The language of this run (--language), else the stored choice, else the device's language.
    static Language GetLanguage();
    /// Stores the player's choice (it ends a run language) and raises OnLanguageChanged.
    static void SetLanguage(Language language);
    /// The languages of the general table, in column order; none without a general table.
    static std::vector<Language> Languages();
    /// The position of the current language in Languages(), -1 when it is not there.
    static int LanguageIndex();
    /// Chooses Languages()[index], the index clamped to the list; nothing happens without languages.
    static void SetLanguageIndex(int index);
    /// A language for this run only: shown at once, not stored; nothing returns to the stored choice.
    static void SetRunLanguage(std::optional<Language> language);

    // ---- lookups --------------------------------------------------------------------------------

    /// The text of `key` in the general table, or in the table named `table`; the key on a miss.
    static std::string Get(std::string_view key, std::string_view table = {});
    static std::string Get(std::string_view key, CaseType letters, std::string_view table = {});
    static bool TryGet(std::string_view key, std::string& text, std::string_view tableName = {});
    /// `phrase` with every named placeholder ({player_name}) replaced by its text in the general table;
    /// numbered ones ({0}) are left for formatting.
    static std::string GetComplex(std::string_view phrase);
    /// The text of `key` with its numbered and plural placeholders filled from `arguments` in the current
    /// language. When they cannot be filled the text is shown as it is and the reason logged.
    static std::string Format(std::string_view key, const std::vector<TextArgument>& arguments,
                              CaseType letters = CaseType::Normal);
    static std::map<Language, std::string> GetAllValuesForKey(std::string_view key);
    static bool TryGetTable(std::string_view name, LocalizationTable*& table);
    static bool IsLocalizable(std::string_view key, std::string_view tableName = {});

    // ---- text operations ------------------------------------------------------------------------

    static std::string ToLocalized(std::string_view key) { return Get(key); }
    /// The older name of ToLocalized.
    static std::string localized(std::string_view key) { return Get(key); }
    /// Every "<br>" replaced by a line feed.
    static std::string linebreak(std::string_view text);
    /// The first character in upper case, the rest unchanged.
    static std::string ToCapitalized(std::string_view text);
    static std::string FormatString(std::string_view text, CaseType letters);
    /// The language names, indexed by their numbers.
    static std::vector<std::string> GetAllLanguagesNames();

    // ---- commands -------------------------------------------------------------------------------

    /// Forgets the stored choice (the device language applies again) and raises OnLanguageChanged.
    static void LocalizatorSetDefault();
    static void LocalizatorSetEnglish();
    static void LocalizatorSetRussian();
    /// Fetches every loaded translation table again from its address.
    static void ForceFetch();

    // ---- set-up ---------------------------------------------------------------------------------

    /// Where the tables come from: the shipped content by default. Setting a loader drops the loaded
    /// tables and every listener, so the next use loads again (tests and tools).
    static void SetTableLoader(TableLoader loader);
    /// Drops the loaded tables, the listeners and the run language; the next use loads again.
    static void Reset();

private:
    friend class LanguageFollower;

    /// Without starting the localizator: a follower may stop after everything was reset.
    static void RemoveLanguageListener(Engine::ListenerToken token);
    /// Counts the resets, so a follower knows its listener went with one.
    static unsigned Generation();

    static void EnsureStarted();
    static void RaiseLanguageChanged();
};

} // namespace Game::Localization
