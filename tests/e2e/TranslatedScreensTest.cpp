#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Language.h"
#include "localization/Localizator.h"
#include "localization/TextKeys.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/limits/WarriorLimitsPanel.h"
#include "location/limits/WarriorsLimitsPopup.h"
#include "location/spawn/SpawnUnitButton.h"
#include "menu/MenuTabButton.h"
#include "scenes/SettingsButtonBuilder.h"
#include "support/LogCapture.h"
#include "support/OffscreenShot.h"
#include "testsuite/GameplayTestSuiteBuilder.h"
#include "ui/Settings/SettingsModal.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace EndToEnd {
namespace {

using Game::Localization::Language;
using Game::Localization::Localizator;
namespace TextKeys = Game::Localization::TextKeys;

/// Where a label sits: its object's path from the scene's root.
std::string PathOf(const Engine::GameObject& object) {
    std::string path = object.name();
    for (const Engine::Transform* parent = object.transform().parent(); parent != nullptr;
         parent = parent->parent()) {
        path = parent->gameObject().name() + "/" + path;
    }
    return path;
}

/// The words of a label: its text without the inline pictures and other tags.
std::string Words(const std::string& text) {
    static const std::regex tags(R"re(<[^>]*>)re");
    return std::regex_replace(text, tags, "");
}

/// The language buttons name each language in its own words ("English" in a Russian window too).
bool IsLanguageName(const std::string& words) {
    for (const auto& [language, name] : Localizator::GetAllValuesForKey(TextKeys::LanguageName)) {
        if (words == name) {
            return true;
        }
    }
    return false;
}

/// The settings window's version row: a number and the build's commit, whose hexadecimal digits may
/// begin with letters ("0.1.0 (bd6fc95)"); it is the same in every language.
bool IsVersion(const std::string& words) {
    static const std::regex version(R"re(^[0-9]+\.[0-9]+\.[0-9]+( \([0-9a-f]+\))?$)re");
    return std::regex_match(words, version);
}

/// Every label of the scene, shown or not, speaks `language`: no English word in Russian, no key in
/// either.
void ExpectEveryLabelTranslated(GameSession& game, Language language, const std::string& where) {
    // Brand names stay as they are written in every language.
    static const std::regex latinWord(R"re(\b(?!(Discord|Telegram)\b)[A-Za-z]{2,})re");
    static const std::regex key(R"re(^[a-z0-9_]+(\.[a-z0-9_]+)+$)re");
    int checked = 0;
    for (const Engine::UI::Text* label :
         game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Text>(true)) {
        if (PathOf(label->gameObject()).rfind(Game::TestSuite::GameplayTestSuiteBuilder::ObjectName, 0) ==
            0) {
            continue; // the testers' overlay stays in English
        }
        const std::string words = Words(label->text);
        ++checked;
        EXPECT_FALSE(std::regex_match(words, key))
            << where << ": " << PathOf(label->gameObject()) << " shows the key '" << words << "'";
        if (language == Language::Russian && !IsLanguageName(words) && !IsVersion(words)) {
            EXPECT_FALSE(std::regex_search(words, latinWord))
                << where << ": " << PathOf(label->gameObject()) << " shows '" << label->text << "'";
        }
    }
    EXPECT_GT(checked, 10) << where;
}

/// Below its full size: the transform or one of its parents is scaled down (popping in or out).
bool Shrunk(const Engine::Transform& transform) {
    for (const Engine::Transform* at = &transform;
         at != nullptr && at->gameObject().GetComponent<Engine::UI::Canvas>() == nullptr; at = at->parent()) {
        if (at->localScale().x < 0.99f) {
            return true;
        }
    }
    return false;
}

/// Every label on the screen holds its text: no wider than its rectangle (unless it wraps) and no taller.
void ExpectEveryShownLabelFits(GameSession& game, const std::string& where) {
    for (const Engine::UI::Text* label : game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Text>()) {
        if (Words(label->text).empty() || Shrunk(label->transform())) {
            continue; // nothing to read, or a label on its way in or out
        }
        const Engine::Rect rect = label->rectTransform()->rect();
        EXPECT_LE(label->preferredHeight(), rect.height + 0.5f)
            << where << ": " << PathOf(label->gameObject()) << " '" << label->text << "' is too tall";
        if (!label->wrapping) {
            EXPECT_LE(label->preferredWidth(), rect.width + 0.5f)
                << where << ": " << PathOf(label->gameObject()) << " '" << label->text << "' is too wide";
        }
    }
}

class TranslatedScreens : public ::testing::TestWithParam<Language> {
protected:
    ~TranslatedScreens() override { Localizator::SetRunLanguage(Language::English); }

    void SetUp() override { ASSERT_NE(shot.renderer, nullptr) << shot.error; }

    /// Checks the screen and, with TW_KEEP_SCREENSHOTS set, keeps its picture beside the others.
    void Check(GameSession& game, const std::string& where, const std::string& picture) {
        ExpectEveryLabelTranslated(game, GetParam(), where);
        ExpectEveryShownLabelFits(game, where);
        if (std::getenv("TW_KEEP_SCREENSHOTS") != nullptr) {
            shot.renderer->RenderFrame();
            const std::string language = GetParam() == Language::Russian ? "ru" : "en";
            shot.renderer->SaveScreenshot(shot.file.parent_path() /
                                          ("tw_translated_" + language + "_" + picture + ".png"));
        }
    }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    TestSupport::OffscreenShot shot{"TranslatedScreens"};
};

/// The board, the spawn panel with its tooltips, the battle screen with the end popup, and the menu.
TEST_P(TranslatedScreens, EveryLabelOfTheLocationAndTheMenuSpeaksTheLanguage) {
    Localizator::SetRunLanguage(GetParam());
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    game.RunUntil([] { return false; }, 1.0);
    Check(game, "the board", "board");

    // Every spawn button pressed: the closed kinds tell what they lack, the open ones spawn.
    for (auto* button :
         game.runtime.sceneManager().FindObjectsOfType<Game::Location::Spawn::SpawnUnitButton>()) {
        for (int press = 0; press < 12; ++press) {
            button->OnSpawnButtonClick();
        }
        game.RunUntil([] { return false; }, 0.5);
        ExpectEveryShownLabelFits(game, "the tooltip of a spawn button");
    }
    Check(game, "the spawn panel's tooltips", "tooltips");

    // The unit limits popup, with the tooltip of an upgrade the player cannot pay.
    auto limits =
        game.runtime.sceneManager().FindObjectsOfType<Game::Location::Limits::WarriorsLimitsPopup>(true);
    ASSERT_EQ(limits.size(), 1u);
    limits[0]->Show();
    game.RunUntil([] { return false; }, 0.5);
    for (auto* panel :
         game.runtime.sceneManager().FindObjectsOfType<Game::Location::Limits::WarriorLimitsPanel>()) {
        panel->OnUpgradeClick();
    }
    game.RunUntil([] { return false; }, 0.5);
    Check(game, "the unit limits popup", "limits");
    limits[0]->Hide();

    auto popups =
        game.runtime.sceneManager().FindObjectsOfType<Game::Location::BattleScreen::BattleEndPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->Show(false);
    game.RunUntil([] { return false; }, 1.0);
    Check(game, "the end popup", "defeat");

    game.runtime.sceneManager().LoadScene("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 2.0));
    game.RunUntil([] { return false; }, 0.5);
    Check(game, "the menu", "menu");

    // The settings window, opened with the gear.
    Engine::UI::Button* gear = nullptr;
    for (auto* button : game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Button>()) {
        if (button->gameObject().name() == Game::Scenes::SettingsButtonName) {
            gear = button;
        }
    }
    ASSERT_NE(gear, nullptr) << "a gear in the menu";
    gear->onClick.Invoke();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Visible<Game::UI::SettingsModal>().empty(); }, 1.0));
    game.RunUntil([] { return false; }, 1.0);
    Check(game, "the settings window", "settings");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

/// Every label on the screen speaks `language` now: no English word in Russian, no Russian letter in
/// English (the language buttons name each language in its own words).
void ExpectEveryShownLabelSpeaks(GameSession& game, Language language, const std::string& where) {
    static const std::regex latinWord(R"re(\b(?!(Discord|Telegram)\b)[A-Za-z]{2,})re");
    static const std::regex cyrillicLetter("[\xD0\xD1][\x80-\xBF]");
    int checked = 0;
    for (const Engine::UI::Text* label : game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Text>()) {
        const std::string words = Words(label->text);
        if (PathOf(label->gameObject()).rfind(Game::TestSuite::GameplayTestSuiteBuilder::ObjectName, 0) ==
                0 ||
            IsLanguageName(words)) {
            continue;
        }
        ++checked;
        const std::regex& foreign = language == Language::Russian ? latinWord : cyrillicLetter;
        EXPECT_FALSE(std::regex_search(words, foreign))
            << where << ": " << PathOf(label->gameObject()) << " still shows '" << label->text << "'";
    }
    EXPECT_GT(checked, 0) << where;
}

// A language chosen while a screen is open reaches every label on it at once, and every label shown later.
TEST(TranslatedScreensSwitch, ALanguageChosenWhileAScreenIsOpenReachesEveryLabelAtOnce) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    Localizator::SetRunLanguage(Language::English);
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    game.RunUntil([] { return false; }, 1.0);
    Localizator::SetRunLanguage(Language::Russian);
    game.Frame();
    ExpectEveryShownLabelSpeaks(game, Language::Russian, "the board");
    auto limits =
        game.runtime.sceneManager().FindObjectsOfType<Game::Location::Limits::WarriorsLimitsPopup>(true);
    ASSERT_EQ(limits.size(), 1u);
    limits[0]->Show();
    game.RunUntil([] { return false; }, 0.5);
    ExpectEveryShownLabelSpeaks(game, Language::Russian, "the unit limits popup");
    limits[0]->Hide();

    game.runtime.sceneManager().LoadScene("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 2.0));
    game.RunUntil([] { return false; }, 0.5);
    for (const Language language : {Language::English, Language::Russian}) {
        Localizator::SetRunLanguage(language);
        game.Frame();
        for (auto* tab : game.runtime.sceneManager().FindObjectsOfType<Game::Menu::MenuTabButton>()) {
            tab->button->onClick.Invoke();
            game.RunUntil([] { return false; }, 0.5);
            ExpectEveryShownLabelSpeaks(game, language, "the menu's tab " + tab->gameObject().name());
        }
    }
    Localizator::SetRunLanguage(Language::English);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens,
                         ::testing::Values(Language::English, Language::Russian),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Russian ? std::string("Russian")
                                                                    : std::string("English");
                         });

} // namespace
} // namespace EndToEnd
