#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "localization/Language.h"
#include "localization/Localizator.h"
#include "location/battlescreen/BattleEndPopup.h"
#include "location/spawn/SpawnUnitButton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <regex>
#include <string>

namespace EndToEnd {
namespace {

using Game::Localization::Language;
using Game::Localization::Localizator;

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

/// Every label of the scene, shown or not, speaks `language`: no English word in Russian, no key in
/// either.
void ExpectEveryLabelTranslated(GameSession& game, Language language, const std::string& where) {
    static const std::regex latinWord(R"re([A-Za-z]{2,})re");
    static const std::regex key(R"re(^[a-z0-9_]+(\.[a-z0-9_]+)+$)re");
    int checked = 0;
    for (const Engine::UI::Text* label :
         game.runtime.sceneManager().FindObjectsOfType<Engine::UI::Text>(true)) {
        const std::string words = Words(label->text);
        ++checked;
        EXPECT_FALSE(std::regex_match(words, key))
            << where << ": " << PathOf(label->gameObject()) << " shows the key '" << words << "'";
        if (language == Language::Russian) {
            EXPECT_FALSE(std::regex_search(words, latinWord))
                << where << ": " << PathOf(label->gameObject()) << " shows '" << label->text << "'";
        }
    }
    EXPECT_GT(checked, 10) << where;
}

class TranslatedScreens : public ::testing::TestWithParam<Language> {
protected:
    ~TranslatedScreens() override { Localizator::SetRunLanguage(Language::English); }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
};

/// The board, the spawn panel with its tooltips, the battle screen with the end popup, and the menu.
TEST_P(TranslatedScreens, EveryLabelOfTheLocationAndTheMenuSpeaksTheLanguage) {
    Localizator::SetRunLanguage(GetParam());
    GameSession game(1);
    ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
    game.RunUntil([] { return false; }, 1.0);
    ExpectEveryLabelTranslated(game, GetParam(), "the board");

    // Every spawn button pressed: the closed kinds tell what they lack, the open ones spawn.
    for (auto* button :
         game.runtime.sceneManager().FindObjectsOfType<Game::Location::Spawn::SpawnUnitButton>()) {
        for (int press = 0; press < 12; ++press) {
            button->OnSpawnButtonClick();
        }
    }
    game.RunUntil([] { return false; }, 0.1);
    ExpectEveryLabelTranslated(game, GetParam(), "the spawn panel's tooltips");

    auto popups =
        game.runtime.sceneManager().FindObjectsOfType<Game::Location::BattleScreen::BattleEndPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    popups[0]->Show(false);
    ExpectEveryLabelTranslated(game, GetParam(), "the end popup");

    game.runtime.sceneManager().LoadScene("Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.InMenu(); }, 2.0));
    game.RunUntil([] { return false; }, 0.5);
    ExpectEveryLabelTranslated(game, GetParam(), "the menu");
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 0u);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedScreens,
                         ::testing::Values(Language::English, Language::Russian),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return info.param == Language::Russian ? std::string("Russian")
                                                                    : std::string("English");
                         });

} // namespace
} // namespace EndToEnd
