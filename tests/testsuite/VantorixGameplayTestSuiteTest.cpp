/*
 * Drives the whole overlay as a player would: tests register buttons or write log entries, press
 * keys and buttons, run frames and then read the labels, colours and active flags of the views.
 * The fixture builds the overlay and runs one frame before each test body. Buttons are registered
 * on the suite and become views in the popup's cheat panel, while log entries go through the
 * suite's console to the console panel and the error markers. Tests that change what is registered
 * or logged mostly run a frame before they look at the views.
 */
#include "SuiteFixture.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testsuite/GameplayTestSuiteButton.h"
#include "testsuite/GameplayTestSuiteButtonsContainer.h"
#include "testsuite/GameplayTestSuiteCheatButtonPanel.h"
#include "testsuite/GameplayTestSuiteConsole.h"
#include "testsuite/GameplayTestSuiteConsolePanel.h"
#include "testsuite/GameplayTestSuiteLogInfoViewPopup.h"
#include "testsuite/GameplayTestSuiteLogItemView.h"
#include "testsuite/GameplayTestSuitePopup.h"
#include "testsuite/GameplayTestSuiteTabButton.h"

#include <cmath>
#include <string>
#include <vector>

namespace SuiteTests {
namespace {

using Engine::KeyCode;
using Game::TestSuite::GameplayTestSuiteButton;
using Game::TestSuite::GameplayTestSuiteCheatButtonPanel;
using Game::TestSuite::GameplayTestSuiteConsolePanel;
using Game::TestSuite::GameplayTestSuiteLogItemsManager;
using Game::TestSuite::ICheatsConsole;

class SuiteTest : public SuiteFixture {
protected:
    GameplayTestSuiteCheatButtonPanel& Panel() { return *suite->buttonsPopup->cheatButtonPanel; }
    GameplayTestSuiteConsolePanel& ConsolePanel() { return *suite->buttonsPopup->consolePanel; }
    // Reads the labels of the tab views, not the suite's registered data, so it shows what the
    // panel really built and in which order.
    std::vector<std::string> TabLabels() {
        std::vector<std::string> labels;
        for (const auto& tab : Panel().TabButtons()) {
            labels.push_back(tab->label->text);
        }
        return labels;
    }
    // Finds the button by title on whichever page it lies, shown or not. A failed ASSERT_NE leaves
    // only this helper, so the test goes on after it with the failure recorded.
    void Press(const std::string& title) {
        GameplayTestSuiteButton* button = Panel().FindButton(title);
        ASSERT_NE(button, nullptr) << title;
        button->button->Press();
    }
};

// Nothing is registered here: building the overlay in the fixture is enough to make it both the
// registered console and the instance, with its popup closed.
TEST_F(SuiteTest, IsTheRegisteredConsoleWhileItLives) {
    EXPECT_EQ(ICheatsConsole::Registered(), suite);
    EXPECT_EQ(Suite::Instance(), suite);
    EXPECT_FALSE(suite->IsPopupShown());
}

// A tab takes its place when its title is first used. "star +10" is added after "Menu" but joins
// "coin +10" under Resources, and Locations stays second.
TEST_F(SuiteTest, ButtonsOfOneTabStayTogetherInCallOrderAndNewTabsComeAfter) {
    std::vector<std::string> pressed;
    suite->AddButton("Resources", "coin +10", [&] { pressed.push_back("coin"); });
    suite->AddButton("Locations", "Menu", [&] { pressed.push_back("menu"); });
    suite->AddButton("Resources", "star +10", [&] { pressed.push_back("star"); });

    ASSERT_EQ(suite->TabButtons().size(), 2u);
    EXPECT_EQ(suite->TabButtons()[0].name, "Resources");
    ASSERT_EQ(suite->TabButtons()[0].testButtonsByTab.size(), 2u);
    EXPECT_EQ(suite->TabButtons()[0].testButtonsByTab[0].titleText, "coin +10");
    EXPECT_EQ(suite->TabButtons()[0].testButtonsByTab[1].titleText, "star +10");
    EXPECT_EQ(suite->TabButtons()[1].name, "Locations");

    suite->ShowPopup();
    Frame();
    EXPECT_EQ(TabLabels(), (std::vector<std::string>{"Resources", "Locations"}));
    ASSERT_EQ(Panel().ButtonContainers().size(), 2u);
    // Opening the popup chooses the first tab: its page is active and its button drawn at 0.8, the
    // other at 0.6.
    EXPECT_TRUE(Panel().ButtonContainers()[0]->gameObject().activeSelf());
    EXPECT_FALSE(Panel().ButtonContainers()[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Panel().TabButtons()[0]->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(Panel().TabButtons()[1]->Alpha(), 0.6f);
    const auto& firstPage = Panel().ButtonContainers()[0]->ButtonsParent();
    ASSERT_EQ(firstPage.childCount(), 2u);
    EXPECT_EQ(firstPage.GetChild(0)->gameObject().GetComponent<GameplayTestSuiteButton>()->label->text,
              "coin +10");

    // Choosing a tab swaps both the active page and the two alphas, so exactly one of these two
    // pages is active at a time.
    Panel().TabButtons()[1]->button->Press();
    EXPECT_FALSE(Panel().ButtonContainers()[0]->gameObject().activeSelf());
    EXPECT_TRUE(Panel().ButtonContainers()[1]->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Panel().TabButtons()[0]->Alpha(), 0.6f);
    EXPECT_FLOAT_EQ(Panel().TabButtons()[1]->Alpha(), 0.8f);

    Press("Menu");
    Press("star +10"); // on the page not shown: no click
    Panel().TabButtons()[0]->button->Press();
    Press("star +10");
    // "star" appears once because only the press after going back to the first tab counted, and
    // "coin" is missing because its button was never pressed.
    EXPECT_EQ(pressed, (std::vector<std::string>{"menu", "star"}));
}

// Both registrations use the title "coin +10", so a view left over from the first one would show
// up as "old" in the list of presses.
TEST_F(SuiteTest, ButtonsRegisteredAnewReplaceTheViewsAndTheirCallbacks) {
    std::vector<std::string> pressed;
    suite->AddButton("Resources", "coin +10", [&] { pressed.push_back("old"); });
    suite->ShowPopup();
    Frame();

    // A scene change: the next scope's controller registers its buttons.
    suite->ClearTabButtonsInfo();
    suite->AddButton("Resources", "coin +10", [&] { pressed.push_back("new"); });
    suite->AddButton("Locations", "Next location", [&] { pressed.push_back("next"); });
    // The popup is still open, so the panel has to rebuild its views from the new registrations
    // without being shown again.
    suite->UpdateButtons();
    Frame();

    EXPECT_EQ(TabLabels(), (std::vector<std::string>{"Resources", "Locations"}));
    Press("coin +10");
    Panel().TabButtons()[1]->button->Press();
    Press("Next location");
    EXPECT_EQ(pressed, (std::vector<std::string>{"new", "next"}));

    // With nothing registered the update removes tabs and buttons alike and shows the empty label
    // in their place.
    suite->ClearTabButtonsInfo();
    suite->UpdateButtons();
    Frame();
    EXPECT_TRUE(Panel().TabButtons().empty());
    EXPECT_EQ(Panel().FindButton("coin +10"), nullptr);
    EXPECT_TRUE(Panel().emptyLabel->activeSelf());
}

// Titles must be unique across all tabs, since buttons are looked up by title alone. The first
// registration wins, and tab B still gets a page, but an empty one.
TEST_F(SuiteTest, ATitleRegisteredTwiceGetsOneButtonAndAWarning) {
    int first = 0;
    int second = 0;
    suite->AddButton("A", "same", [&] { ++first; });
    suite->AddButton("B", "same", [&] { ++second; });
    suite->ShowPopup();
    Frame();

    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "VantorixGameplayTestSuite: the button title 'same' is registered twice; the "
                             "second button is left out."));
    EXPECT_EQ(Panel().ButtonContainers()[1]->ButtonsParent().childCount(), 0u);
    Press("same");
    // With tab B chosen, the only button titled "same" lies on the hidden page of A, so the second
    // press does nothing and the count stays at 1.
    Panel().TabButtons()[1]->button->Press();
    Press("same");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

// The parameter says whether opening by input is allowed.
class SpaceKeyTest : public SuiteFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SpaceKeyTest, SpaceOpensThePopupOnlyWhereOpeningIsAllowed) {
    // Replaces the value the fixture set; the fixture's destructor puts back the one from before
    // the test.
    Suite::SetOpensOnInput(GetParam());
    int opened = 0;
    int closed = 0;
    suite->OnOpenedTestPopupEvent.AddListener([&] { ++opened; });
    suite->OnClosedTestPopupEvent.AddListener([&] { ++closed; });

    // The key is down for one frame and up for the next, so the single opened event also shows
    // that letting go does not raise it again.
    PressKey(KeyCode::Space);
    EXPECT_EQ(suite->IsPopupShown(), GetParam());
    EXPECT_EQ(opened, GetParam() ? 1 : 0);
    if (GetParam()) {
        suite->buttonsPopup->closeButton->Press();
        EXPECT_FALSE(suite->IsPopupShown());
        EXPECT_EQ(closed, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Opening, SpaceKeyTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Allowed" : "Release"; });

TEST_F(SuiteTest, AShakeOfTheDeviceOpensThePopup) {
    // A reading of length 1, as gravity gives at rest, must not open the popup. The next one has
    // length sqrt(3.5² + 2²), about 4.03, and does.
    input.SetAcceleration({0.0f, -1.0f, 0.0f});
    Frame();
    EXPECT_FALSE(suite->IsPopupShown());
    input.SetAcceleration({3.5f, 2.0f, 0.0f});
    Frame();
    EXPECT_TRUE(suite->IsPopupShown());
}

TEST_F(SuiteTest, TheCounterShowsTheSmoothedFramesPerSecondWhileSwitchedOn) {
    suite->ShowPopup();
    Frame();
    suite->buttonsPopup->counterButton->Press();
    EXPECT_TRUE(suite->CounterActive());
    EXPECT_TRUE(suite->fpsText->gameObject().activeSelf());

    runtime.Step(0.25f);
    // The shown time moves a tenth of the way to each new frame time. From 0 a step of 0.25 gives
    // 0.025, and 1 / 0.025 is 40 frames per second.
    EXPECT_NEAR(suite->DeltaTime(), 0.025f, 1e-6f);
    EXPECT_EQ(suite->fpsText->text, "FPS: 40");
    // Each step leaves nine tenths of the gap to 0.05, so after 120 steps the gap of 0.025 has
    // shrunk to about 0.00000008, apart from float rounding.
    for (int i = 0; i < 120; ++i) {
        runtime.Step(0.05f);
    }
    EXPECT_NEAR(suite->DeltaTime(), 0.05f, 1e-4f);
    const std::string shown = suite->fpsText->text;
    // A time a hair under 0.05 gives a rate a hair over 20, which reads 21 if it is rounded up, so
    // both texts are accepted.
    EXPECT_TRUE(shown == "FPS: 20" || shown == "FPS: 21") << shown;

    suite->buttonsPopup->counterButton->Press();
    const float frozen = suite->DeltaTime();
    runtime.Step(0.5f);
    EXPECT_FALSE(suite->fpsText->gameObject().activeSelf());
    // Compared exactly: while the counter is off the long step must not touch the average at all.
    EXPECT_EQ(suite->DeltaTime(), frozen);
}

// The three entries are written before the popup is opened, so the panel has to show what the
// console gathered while it was closed.
TEST_F(SuiteTest, ConsoleLinesTakeTheLevelColourAndOpenTheirEntry) {
    Engine::PlatformLog::Message("plain");
    Engine::PlatformLog::Warning("careful");
    Engine::PlatformLog::Write(Engine::LogType::Error, "Merge", "broken");
    suite->ShowPopup();
    suite->buttonsPopup->consoleTabButton->Press();
    Frame();

    std::vector<std::string> texts;
    std::vector<Engine::Color> colours;
    for (const auto* line : ConsolePanel().ShownLines()) {
        texts.push_back(line->label->text);
        colours.push_back(line->label->color);
    }
    // Other entries may already be in the console, so the three are counted from the end.
    ASSERT_GE(texts.size(), 3u);
    const std::size_t n = texts.size();
    EXPECT_EQ(texts[n - 3], "plain");
    EXPECT_EQ(texts[n - 2], "careful");
    EXPECT_EQ(texts[n - 1], "[Merge] broken");
    EXPECT_EQ(colours[n - 3], Engine::Color::White());
    // The yellow of a warning is 235/255 for green and 4/255 for blue.
    EXPECT_EQ(colours[n - 2], (Engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    EXPECT_EQ(colours[n - 1], (Engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));

    ConsolePanel().ShownLines().back()->button->Press();
    auto& info = *ConsolePanel().logInfoViewPopup;
    EXPECT_TRUE(info.gameObject().activeSelf());
    EXPECT_EQ(info.messageLabel->text, "[Merge] broken");
    EXPECT_FALSE(info.stackTraceLabel->text.empty());
    info.copyButton->Press();
    // The copied text is the message, one blank and the stack, the same form the console uses for
    // each entry.
    EXPECT_EQ(Engine::Clipboard::GetText(), "[Merge] broken " + info.Message().stackTrace);
    info.closeButton->Press();
    EXPECT_FALSE(info.gameObject().activeSelf());
}

TEST_F(SuiteTest, TheConsoleKeepsAtMostItsLimitOfPlainLinesAndShowsTheNewest) {
    suite->ShowPopup();
    suite->buttonsPopup->consoleTabButton->Press();
    for (int i = 1; i <= GameplayTestSuiteLogItemsManager::MaxLog + 20; ++i) {
        Engine::PlatformLog::Message("line " + std::to_string(i));
    }
    Frame();

    EXPECT_EQ(ConsolePanel().itemsManager.ActivePoolLog().size(),
              static_cast<std::size_t>(GameplayTestSuiteLogItemsManager::MaxLog));
    const auto shown = ConsolePanel().ShownLines();
    // The panel shows a window of visibleLines at the end of the kept entries, not all of them.
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(ConsolePanel().visibleLines));
    EXPECT_EQ(shown.back()->label->text, "line 120");

    // The older button moves the window back, so its last line is no longer the newest; the newer
    // button returns it to the end.
    ConsolePanel().olderButton->Press();
    EXPECT_NE(ConsolePanel().ShownLines().back()->label->text, "line 120");
    ConsolePanel().newerButton->Press();
    EXPECT_EQ(ConsolePanel().ShownLines().back()->label->text, "line 120");

    // Clearing empties the console's stored entries as well as the lines on the panel.
    ConsolePanel().clearButton->Press();
    EXPECT_TRUE(ConsolePanel().ShownLines().empty());
    EXPECT_TRUE(suite->Console()->LogMessages().empty());
}

// There are two markers: one on the overlay for errors while the popup is closed, and one inside
// the popup for errors while another tab is in view. Opening the popup clears the first, choosing
// the console tab clears the second.
TEST_F(SuiteTest, AnErrorWhileTheConsoleIsNotInViewRaisesTheMarkers) {
    Engine::PlatformLog::Error("first");
    EXPECT_TRUE(suite->notificationImage->gameObject().activeSelf());

    suite->ShowPopup();
    EXPECT_FALSE(suite->notificationImage->gameObject().activeSelf());
    Engine::PlatformLog::Error("second");
    EXPECT_TRUE(suite->buttonsPopup->IsNotificationShown());
    suite->buttonsPopup->consoleTabButton->Press();
    EXPECT_FALSE(suite->buttonsPopup->IsNotificationShown());
    Engine::PlatformLog::Warning("only a warning");
    // With the console tab in view the error can be read there, so no marker is raised.
    Engine::PlatformLog::Error("seen at once");
    EXPECT_FALSE(suite->buttonsPopup->IsNotificationShown());
}

// Only the marker is held back when opening by input is not allowed; the entry itself is still
// stored.
TEST_F(SuiteTest, ReleaseRunsNeverShowTheErrorMarker) {
    Suite::SetOpensOnInput(false);
    Engine::PlatformLog::Error("quiet");
    EXPECT_FALSE(suite->notificationImage->gameObject().activeSelf());
    EXPECT_EQ(suite->Console()->LogMessages().back().message, "quiet");
}

} // namespace
} // namespace SuiteTests
