#pragma once

#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "localization/LocalizationTable.h"
#include "localization/Localizator.h"
#include "support/ScopedEnv.h"
#include "support/TempFolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

/// The translation tables of a test, for as long as it lives: a fresh player preference store (no stored
/// language choice), an English-speaking device, and either the sheets given (name, tab-separated text)
/// or, without any, the tables the game ships. The localizator starts over on both ends.
class ScopedLocalization {
public:
    using Sheets = std::vector<std::pair<std::string, std::string>>;

    /// The shipped tables.
    ScopedLocalization() : ScopedLocalization(Sheets{}, true) {}
    explicit ScopedLocalization(Sheets sheets) : ScopedLocalization(std::move(sheets), false) {}

    ~ScopedLocalization() {
        Game::Localization::Localizator::SetTableLoader({});
        Engine::PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
    }
    ScopedLocalization(const ScopedLocalization&) = delete;
    ScopedLocalization& operator=(const ScopedLocalization&) = delete;

    /// A table filled from `text` as the shipped files are (line breaks written "\n").
    static std::shared_ptr<Game::Localization::LocalizationTable> Table(const std::string& name,
                                                                        const std::string& text) {
        auto table = std::make_shared<Game::Localization::LocalizationTable>(name);
        table->newLineTokens = {"\\n"};
        table->LoadStoredRows(text, name + ".tsv", nullptr);
        return table;
    }

private:
    ScopedLocalization(Sheets sheets, bool shipped) : device("LC_ALL", "en_US.UTF-8") {
        Engine::Application::SetDataPathOverride(data.path);
        Engine::PlayerPrefs::Unload();
        if (shipped) {
            Game::Localization::Localizator::SetTableLoader({});
            return;
        }
        Game::Localization::Localizator::SetTableLoader([sheets = std::move(sheets)] {
            Game::Localization::Localizator::TableList tables;
            for (const auto& [name, text] : sheets) {
                tables.push_back(Table(name, text));
            }
            return tables;
        });
    }

    TempFolder data;
    ScopedEnv device;
};

} // namespace TestSupport
