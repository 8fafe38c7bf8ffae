#include "GameSession.h"
#include "app/Autoplay/PointerGestures.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PixelProbe.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "scenes/SettingsButtonBuilder.h"
#include "services/audio/AudioController.h"
#include "support/LogCapture.h"
#include "ui/Modals/ShowModalButton.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Settings/SettingsModalTemplate.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace EndToEnd {
namespace {

using Game::Services::AudioController;
using Game::UI::SettingsModal;
using Game::UI::SettingsModalTemplate;

/// The whole game headless, with taps played through the input like the player bot's, and the screen
/// drawn offscreen for a look at the window (TW_KEEP_SCREENSHOTS=<folder> keeps the pictures).
class SettingsWindowTest : public ::testing::TestWithParam<const char*> {
protected:
    SettingsWindowTest() { Engine::PlayerPrefs::Unload(); } // the switches of this data folder
    ~SettingsWindowTest() override { Engine::PlayerPrefs::Unload(); }

    void SetUp() override {
        game.afterFrame = [this] { gestures.Feed(game.input); };
        ASSERT_TRUE(game.RunUntil([this] { return game.InLocation(); }, 5.0));
        if (std::string(GetParam()) != "Location_1") {
            game.runtime.sceneManager().LoadScene(GetParam());
            ASSERT_TRUE(game.RunUntil([this] { return game.ActiveScene() == GetParam(); }, 5.0));
        }
        Frames(60); // the location's camera and panels have settled
        Engine::SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        renderer = Engine::SdlRenderer::Create(options, error);
        ASSERT_NE(renderer, nullptr) << error;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game.Frame();
        }
    }
    /// Taps the middle of `object`'s rectangle and lets the tap and what follows play out.
    void Tap(const Engine::GameObject& object) {
        gestures.Tap(object.GetComponent<Engine::UI::RectTransform>()->ScreenRect().center());
        Frames(30);
    }
    Engine::GameObject* Named(std::string_view name) {
        for (auto* view : game.Visible<Engine::UI::RectTransform>()) {
            if (view->gameObject().name() == name && view->gameObject().activeInHierarchy()) {
                return &view->gameObject();
            }
        }
        return nullptr;
    }
    SettingsModal* OpenWindow() {
        const auto windows = game.Visible<SettingsModal>();
        return windows.empty() ? nullptr : windows.front();
    }
    std::unique_ptr<RenderTests::PixelProbe> Shoot(const std::string& name) {
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        const std::filesystem::path folder =
            keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : data.path();
        const std::filesystem::path file = folder / ("settings-" + name + ".png");
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return std::make_unique<RenderTests::PixelProbe>(file);
    }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    GameSession game{1};
    Game::App::PointerGestures gestures;
    std::unique_ptr<Engine::SdlRenderer> renderer;
};

TEST_P(SettingsWindowTest, TheGearOpensTheWindowWhoseSwitchesActAtOnceAndAreKept) {
    AudioController& audio = Engine::DI::RootScope::Find(game.runtime)->Resolve<AudioController>();
    ASSERT_TRUE(audio.IsMusicEnabled().Get());
    Engine::GameObject* gear = Named(Game::Scenes::SettingsButtonName);
    ASSERT_NE(gear, nullptr) << "a gear button on the screen";
    Tap(*gear);

    SettingsModal* window = OpenWindow();
    ASSERT_NE(window, nullptr) << "the gear opens the settings";
    EXPECT_TRUE(window->musicToggle->isOn());
    EXPECT_TRUE(window->soundToggle->isOn());
    EXPECT_EQ(window->version->text.rfind(std::string(Engine::Application::version()) + " (", 0), 0u)
        << window->version->text;
    const auto picture = Shoot(GetParam());
    ASSERT_TRUE(picture->loaded());
    const Engine::Rect panel = window->transform()
                                   .Find("Panel")
                                   ->gameObject()
                                   .GetComponent<Engine::UI::RectTransform>()
                                   ->ScreenRect();
    EXPECT_TRUE(picture->At(panel.center().x, panel.yMin() + 12.0f).Near({43, 49, 66}, 24))
        << "the panel is drawn over the dimmed screen";
    for (Engine::UI::Text* label : window->gameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        EXPECT_LE(label->preferredWidth(), label->rectTransform()->rect().width) << label->text;
    }

    Tap(*Named(SettingsModalTemplate::MusicToggleName));
    EXPECT_FALSE(window->musicToggle->isOn());
    EXPECT_FALSE(audio.IsMusicEnabled().Get()) << "the switch acts at once";
    EXPECT_EQ(audio.SnapshotWeights()[1], 1.0f) << "the mixer moves to the sounds alone";
    Frames(20); // the transition is over
    EXPECT_FLOAT_EQ(audio.musicGroup->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.soundGroup->volume(), 1.0f);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioController::MusicKey, -1), 0) << "and is kept";

    Tap(*Named(SettingsModalTemplate::CloseButtonName));
    EXPECT_EQ(OpenWindow(), nullptr) << "the close button hides the window";
    Tap(*gear);
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_FALSE(OpenWindow()->musicToggle->isOn()) << "the window shows the stored switch";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

INSTANTIATE_TEST_SUITE_P(MenuAndLocation, SettingsWindowTest, ::testing::Values("Menu", "Location_1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "Menu" ? "Menu" : "Location";
                         });

} // namespace
} // namespace EndToEnd
