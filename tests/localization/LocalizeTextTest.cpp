/*
 * Checks the components that keep a label or an image in step with the chosen language. Make()
 * builds a label with a LocalizeText, and the tests then change its key, arguments, letter case or
 * language and read the label's text straight away. An active component follows a language change
 * at once, an inactive one when it is activated again. One test does the same for LocalizeImage,
 * which swaps a sprite instead of a text.
 */
#include "localization/LocalizeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/Localizator.h"
#include "localization/LocalizeImage.h"
#include "support/LogCapture.h"
#include "support/ScopedLocalization.h"

#include <gtest/gtest.h>

namespace {

using Game::Localization::CaseType;
using Game::Localization::Language;
using Game::Localization::Localizator;
using Game::Localization::LocalizeImage;
using Game::Localization::LocalizeText;

// {0|wave|waves} picks a plural form by argument 0; Russian lists three forms where English has
// two. The texts of "empty" are blank on purpose, so the row counts as absent.
constexpr const char* General = "Key\tEnglish\tRussian\n"
                                "fight\tFight!\tВ бой!\n"
                                "waves\t{0} {0|wave|waves} left\tОсталось {0} {0|волна|волны|волн}\n"
                                "two\t{0} and {1}\t{0} и {1}\n"
                                "empty\t \t \n"
                                "named\tHi {player}\tПривет, {player}\n"
                                "player\tHero\tГерой\n";

class LocalizeTextTest : public ::testing::Test {
protected:
    /// A label with a LocalizeText of `id`, woken at once.
    LocalizeText& Make(const std::string& id, Engine::GameObject*& object) {
        object = &Engine::UI::RectTransform::CreateObject("Label");
        // Overwritten by each call, so a test with two labels must keep the first pointer itself.
        label = &object->AddComponent<Engine::UI::Text>();
        auto& localized = object->AddComponent<LocalizeText>();
        localized.SetID(id);
        return localized;
    }

    // Declared before the runtime and so destroyed after it: the tables are still there while the
    // runtime's objects go away.
    TestSupport::ScopedLocalization localization{{{"general", General}}};
    Engine::Runtime runtime;
    Engine::UI::Text* label = nullptr;
};

TEST_F(LocalizeTextTest, LanguageChangeReachesALiveTextAndAnInactiveOneWhenItWakes) {
    Engine::GameObject* first = nullptr;
    Make("fight", first);
    EXPECT_EQ(label->text, "Fight!");
    Engine::UI::Text* firstLabel = label;

    Engine::GameObject* second = nullptr;
    Make("fight", second);
    // Inactive before the language changes, so this label misses the change and catches up on
    // waking.
    second->SetActive(false);

    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ(firstLabel->text, "В бой!");
    EXPECT_EQ(label->text, "Fight!") << "an inactive text does not follow";
    second->SetActive(true);
    EXPECT_EQ(label->text, "В бой!");
}

TEST_F(LocalizeTextTest, EmptyKeyShowsUndefinedAndAKeyWithoutTextsItself) {
    Engine::GameObject* object = nullptr;
    LocalizeText& text = Make("", object);
    EXPECT_EQ(label->text, "Undefined");
    text.SetID("empty");
    EXPECT_EQ(label->text, "empty") << "a row without any text is no row";
}

TEST_F(LocalizeTextTest, ArgumentsFillNumbersAndPluralsAndFollowTheLanguage) {
    Engine::GameObject* object = nullptr;
    LocalizeText& text = Make("waves", object);
    int localized = 0;
    // Added after Make() has set the key, so that first text is not counted; the two arguments,
    // the language and the letter case make the 4 below.
    text.OnLocalized.AddListener([&localized] { ++localized; });
    text.SetArgument(0, 1);
    EXPECT_EQ(label->text, "1 wave left");
    text.SetArgument(0, 5);
    EXPECT_EQ(label->text, "5 waves left");
    Localizator::SetLanguage(Language::Russian);
    // 5 takes the third Russian form.
    EXPECT_EQ(label->text, "Осталось 5 волн");
    text.SetLetters(CaseType::UpperCase);
    EXPECT_EQ(label->text, "ОСТАЛОСЬ 5 ВОЛН");
    EXPECT_EQ(localized, 4);
}

TEST_F(LocalizeTextTest, SetArgumentGrowsTheListToTheCapacityKeepingWhatItHeld) {
    Engine::GameObject* object = nullptr;
    LocalizeText& text = Make("two", object);
    // The capacity of 3 sizes the list although one argument is given; the unset second one fills
    // {1} with nothing.
    text.SetArgument(0, "a", 3);
    EXPECT_EQ(text.Arguments().size(), 3u);
    EXPECT_EQ(label->text, "a and ") << "an empty argument shows as nothing";
    text.SetArgument(1, "b");
    EXPECT_EQ(label->text, "a and b");
    EXPECT_EQ(text.Arguments()[0], Game::Localization::TextArgument("a"));
}

TEST_F(LocalizeTextTest, FormatFailingTwiceShowsTheTextAndLogsTheFirstError) {
    Engine::GameObject* object = nullptr;
    LocalizeText& text = Make("named", object);
    EXPECT_EQ(label->text, "Hi {player}") << "without arguments nothing is formatted";
    TestSupport::LogCapture log;
    // {player} is no numbered placeholder, so formatting fails, is tried again with the list grown
    // to RetryArgumentsCount and fails again. The raw text is shown and one error is logged, not
    // two.
    text.SetArgument(0, 1);
    EXPECT_EQ(label->text, "Hi {player}");
    EXPECT_EQ(text.Arguments().size(), LocalizeText::RetryArgumentsCount);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
}

TEST_F(LocalizeTextTest, KeyThatIsNoKeyGetsItsNamedPlaceholdersFilled) {
    Engine::GameObject* object = nullptr;
    // The id is found in no table, so it is treated as a text and {player} is looked up as a key.
    // A real key such as "named" keeps that placeholder.
    Make("Welcome, {player}!", object);
    EXPECT_EQ(label->text, "Welcome, Hero!");
}

TEST_F(LocalizeTextTest, WithoutALabelNothingHappens) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Bare");
    auto& text = object.AddComponent<LocalizeText>();
    int localized = 0;
    text.OnLocalized.AddListener([&localized] { ++localized; });
    text.SetID("fight");
    // The object has no Text component, so setting a key neither creates one nor raises
    // OnLocalized.
    EXPECT_EQ(text.Text(), nullptr);
    EXPECT_EQ(localized, 0);
}

TEST_F(LocalizeTextTest, LocalizedImageShowsThePictureOfTheLanguageElseTheDefault) {
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Sign");
    auto& image = object.AddComponent<Engine::UI::Image>();
    // Made inactive before the component is added, so that it wakes with its languages and sprites
    // already set.
    object.SetActive(false);
    auto& localized = object.AddComponent<LocalizeImage>();
    // Languages and sprites are paired by position; English is not listed and so gets the default
    // sprite.
    localized.mLanguagesInternal = {Language::Russian};
    localized.mSpritesInternal = {"ui/sign_ru"};
    localized.SetDefaultSprite("ui/sign_en");
    object.SetActive(true);
    EXPECT_EQ(image.sprite, "ui/sign_en");
    Localizator::SetLanguage(Language::Russian);
    EXPECT_EQ(image.sprite, "ui/sign_ru");
}

} // namespace
