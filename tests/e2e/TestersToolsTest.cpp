/*
 * Plays the testers' overlay and the balancer screen as a user would, then checks the records they
 * change and the pixels they draw. The overlay tests share a fixture whose session runs over its
 * own data folder. They first enter the location, then open the overlay with Space, and reach its
 * controls mostly by tapping the centre of a control's screen rectangle, so a tap passes through
 * the input code. Pictures draws the same runtime offscreen, and the tests compare single pixels
 * of the saved file with expected colours. The balancer test builds a bare runtime of its own and
 * loads its scene by name.
 */
#include "GameSession.h"
#include "app/TempDataFolder.h"
#include "balancer/Balancer.h"
#include "balancer/BalancerSnapshot.h"
#include "economy/EconomySlot.h"
#include "engine/render/PixelProbe.h"
#include "engine/render/RenderHook.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "location/spawn/SpawnUnitsPanel.h"
#include "scenes/SceneCatalog.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"
#include "testsuite/GameplayTestSuiteButton.h"
#include "testsuite/GameplayTestSuiteCheatButtonPanel.h"
#include "testsuite/GameplayTestSuiteConsolePanel.h"
#include "testsuite/GameplayTestSuiteLogInfoViewPopup.h"
#include "testsuite/GameplayTestSuiteLogItemView.h"
#include "testsuite/GameplayTestSuitePopup.h"
#include "testsuite/GameplayTestSuiteTabButton.h"
#include "testsuite/VantorixGameplayTestSuite.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace EndToEnd {
namespace {

using Game::TestSuite::VantorixGameplayTestSuite;
using RenderTests::PixelProbe;
using RenderTests::Rgb;

/// Lets Space open the overlay for one test, as --dev does.
class DevTools {
public:
    // The setting is static and outlives the test, so the old value is taken in the initialiser,
    // before the body overwrites it, and the destructor puts it back.
    DevTools() : previous(VantorixGameplayTestSuite::OpensOnInput()) {
        VantorixGameplayTestSuite::SetOpensOnInput(true);
    }
    ~DevTools() { VantorixGameplayTestSuite::SetOpensOnInput(previous); }
    // A copy would restore the setting a second time when it is destroyed.
    DevTools(const DevTools&) = delete;
    DevTools& operator=(const DevTools&) = delete;

private:
    bool previous;
};

/// Pictures drawn offscreen; TW_KEEP_SCREENSHOTS=<folder> keeps them for a look.
class Pictures {
public:
    // A constructor cannot use gtest's ASSERT macros, which return a value-less result, so a
    // renderer that cannot be created is reported by throwing. The runtime passed in must outlive
    // this object.
    explicit Pictures(Engine::Runtime& runtime) {
        Engine::SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        renderer = Engine::SdlRenderer::Create(options, error);
        if (renderer == nullptr) {
            throw std::runtime_error(error);
        }
        hook = std::make_unique<Engine::RenderHook>(runtime, *renderer);
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        // An unset and an empty variable both fall back to the temporary folder.
        folder = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : temp.path;
    }
    // Runs no frame itself, so the caller steps the game first. A failed save is recorded but does
    // not stop the test, as the function must return a probe; loaded() tells whether there is a
    // picture to sample. For example, "balancer" is saved as tw_screenshot_balancer.png.
    std::unique_ptr<PixelProbe> Take(const std::string& name) {
        const auto file = folder / ("tw_screenshot_" + name + ".png");
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return std::make_unique<PixelProbe>(file);
    }

private:
    TestSupport::TempFolder temp; ///< where pictures go unless kept
    // Members are destroyed in reverse order, so the hook goes before the renderer it was given.
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::unique_ptr<Engine::RenderHook> hook;
    std::filesystem::path folder;
};

class TestersToolsTest : public ::testing::Test {
protected:
    void EnterLocation() {
        ASSERT_TRUE(game.RunUntil([&] { return game.InLocation(); }, 5.0));
        // A condition that never holds makes RunUntil use up its whole time; the tests use this
        // form wherever they just let the game run on.
        game.RunUntil([] { return false; }, 1.0); // the screens settle, the first lesson starts
    }
    // The press and the release each get a frame of their own, so the input code sees them one
    // after the other. The point is computed once, before the press, so the release lands on the
    // same spot even if the control moves or shrinks meanwhile.
    void Tap(const Engine::Component& target) {
        const auto* rect = target.gameObject().GetComponent<Engine::UI::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const Engine::Vector2 at = rect->ScreenRect().center();
        game.input.PointerDown(at);
        game.Frame();
        game.input.PointerUp(at);
        game.Frame();
    }
    void OpenOverlay() {
        game.input.KeyDown(Engine::KeyCode::Space);
        game.Frame();
        game.input.KeyUp(Engine::KeyCode::Space);
        game.Frame();
    }
    VantorixGameplayTestSuite& Suite() { return *VantorixGameplayTestSuite::Instance(); }
    Game::TestSuite::GameplayTestSuiteCheatButtonPanel& Panel() {
        return *Suite().buttonsPopup->cheatButtonPanel;
    }
    std::vector<std::string> Tabs() {
        std::vector<std::string> names;
        for (const auto& tab : Panel().TabButtons()) {
            names.push_back(tab->label->text);
        }
        return names;
    }
    // The tab is tapped before the cheat is looked up, since a cheat's button can only be tapped
    // while its tab is open. A title that is not found fails the test by name.
    void TapCheat(const std::string& tab, const std::string& title) {
        for (const auto& button : Panel().TabButtons()) {
            if (button->label->text == tab) {
                Tap(*button->button);
            }
        }
        auto* cheat = Panel().FindButton(title);
        ASSERT_NE(cheat, nullptr) << title;
        Tap(*cheat->button);
    }
    double Coins() { return game.Storage().Get<Game::Economy::EconomySlot>()->GetResource("coin"); }

    // The order matters: the folder, the log capture and the Space setting are in place before the
    // session is built, and are released only after it is gone.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    DevTools dev;
    GameSession game{1};
};

TEST_F(TestersToolsTest, TheOverlaysCheatsWorkInTheRealGame) {
    EnterLocation();
    EXPECT_FALSE(
        log.Contains(Engine::LogType::Warning, "VantorixGameplayTestSuite: plugin isn't initialized."));
    OpenOverlay();
    ASSERT_TRUE(Suite().IsPopupShown());
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"Resources", "Locations"}));

    // The change is measured against the balance just read, so the test does not depend on the
    // starting amount: 50 coins must become 150.
    const double coins = Coins();
    TapCheat("Resources", "coin +100");
    EXPECT_DOUBLE_EQ(Coins(), coins + 100);

    TapCheat("Locations", "Next location");
    // InLocation already holds in the location being left, so the location's number is checked
    // too; otherwise the wait could end at once.
    ASSERT_TRUE(
        game.RunUntil([&] { return game.InLocation() && game.Progress().CurrentLocation == 2; }, 5.0));
    game.RunUntil([] { return false; }, 0.5);
    EXPECT_TRUE(Suite().IsPopupShown()) << "the overlay stays over the scene change";
    const double fresh = Coins();
    TapCheat("Resources", "coin +10");
    EXPECT_DOUBLE_EQ(Coins(), fresh + 10) << "the buttons call the new location's services";

    TapCheat("Locations", "Menu");
    ASSERT_TRUE(game.RunUntil([&] { return game.ActiveScene() == "Menu"; }, 5.0));
    game.RunUntil([] { return false; }, 0.5);
    EXPECT_EQ(Tabs(), std::vector<std::string>{"Resources"}) << "the menu has no location to move";

    Tap(*Suite().buttonsPopup->closeButton);
    EXPECT_FALSE(Suite().IsPopupShown());
}

TEST_F(TestersToolsTest, PicturesOfTheCheatTabAndTheConsole) {
    Pictures pictures(game.runtime);
    EnterLocation();
    OpenOverlay();
    game.RunUntil([] { return false; }, 0.2);
    const auto cheats = pictures.Take("overlay_cheats");
    ASSERT_TRUE(cheats->loaded());
    auto* first = Panel().FindButton("star +10");
    ASSERT_NE(first, nullptr);
    const Engine::Rect button = first->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    EXPECT_GT(button.xMin(), 0.0f);
    // The sample lies 4 units in from the corner, on the button's background and away from its
    // caption.
    EXPECT_TRUE(cheats->At(button.xMin() + 4, button.yMin() + 4).Near({66, 92, 140}, 16))
        << cheats->At(button.xMin() + 4, button.yMin() + 4);

    // Logged before the console tab is opened, so the console must also show what was written
    // while it was closed, with the newest line last.
    Engine::PlatformLog::Error("a failure for the console");
    Tap(*Suite().buttonsPopup->consoleTabButton);
    game.RunUntil([] { return false; }, 0.2);
    const auto console = pictures.Take("overlay_console");
    // No frame runs between the picture and this lookup, so the rectangles read below match what
    // was drawn.
    const auto lines = Suite().buttonsPopup->consolePanel->ShownLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()->label->text, "a failure for the console");
    const Engine::Rect level = lines.back()->levelImage->rectTransform()->ScreenRect();
    EXPECT_TRUE(console->At(level.center().x, level.center().y).Near({255, 0, 0}, 30))
        << console->At(level.center().x, level.center().y);

    Tap(*lines.back()->button);
    game.RunUntil([] { return false; }, 0.1);
    auto& entry = *Suite().buttonsPopup->consolePanel->logInfoViewPopup;
    ASSERT_TRUE(entry.gameObject().activeSelf());
    // gtest's own Test::Run() calls the test body, and the error is logged straight from that
    // body, so the name must be in the trace if functions are resolved.
    EXPECT_NE(entry.stackTraceLabel->text.find("testing::Test::Run()"), std::string::npos)
        << "the stack names the functions: " << entry.stackTraceLabel->text;
    pictures.Take("overlay_entry");
}

TEST(BalancerScreenTest, APictureOfTheScreenWithItsSnapshots) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    // Both folders must exist before the scene is loaded for the screen to list them; it is
    // expected to show one entry more than these two.
    std::filesystem::create_directories(data.path() / "snap_2024-05-01-3-07");
    std::filesystem::create_directories(data.path() / "snap_boss");
    Engine::Application::ResetQuitRequest();
    Engine::Runtime runtime;
    Engine::EventSystem input{runtime};
    Engine::UI::UISystem layout{runtime, input};
    Pictures pictures(runtime);
    Game::Scenes::RegisterAllScenes(runtime.sceneManager());
    runtime.sceneManager().LoadScene(Game::Scenes::BalancerSceneName());
    runtime.StepFrames(10, GameSession::FrameSeconds);

    auto* screen = runtime.sceneManager().FindObjectOfType<Game::Balancer::Balancer>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(runtime.sceneManager().activeScene().name(), "Balancer") << "with --balancer the screen stays";
    ASSERT_EQ(screen->Entries().size(), 3u);
    EXPECT_FALSE(screen->remoteBalances.empty()) << "every downloadable table of the run";
    // The entry's handler is called directly, without a tap, and two frames follow so that its new
    // colour is drawn before the picture is taken.
    screen->Entries()[2]->OnClick();
    runtime.StepFrames(2, GameSession::FrameSeconds);
    const auto picture = pictures.Take("balancer");
    ASSERT_TRUE(picture->loaded());
    const Engine::Rect restore =
        screen->selectButton->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    EXPECT_TRUE(picture->At(restore.xMin() + 6, restore.yMin() + 6).Near({191, 115, 38}, 16))
        << picture->At(restore.xMin() + 6, restore.yMin() + 6);
    const Engine::Rect chosen = screen->Entries()[2]->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    EXPECT_TRUE(picture->At(chosen.xMin() + 4, chosen.center().y).Near({77, 140, 89}, 16))
        << picture->At(chosen.xMin() + 4, chosen.center().y);
}

} // namespace
} // namespace EndToEnd
