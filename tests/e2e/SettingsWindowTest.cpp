/*
 * Plays the settings window end to end: taps go in through the input, and the results are read
 * from widgets, mixer volumes, stored preferences and offscreen pictures. One fixture owns the
 * session and can replace it on the same data folder, which is how the tests imitate a restart.
 * PlayerPrefs and Localizator keep static state outside the session, so they are cleared whenever
 * a session starts or the fixture ends. A test that restarts first lets a save period pass, then
 * starts again and looks up its objects anew. The parameterised test runs in the menu and in a
 * location, while the others choose their own scenes.
 */
#include "GameSession.h"
#include "app/Autoplay/PointerGestures.h"
#include "app/TempDataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/PixelProbe.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "localization/Localizator.h"
#include "scenes/MenuScene.h"
#include "scenes/SettingsButtonBuilder.h"
#include "services/audio/AudioController.h"
#include "services/audio/GameSounds.h"
#include "support/LogCapture.h"
#include "support/RecordingAudioBackend.h"
#include "ui/Modals/ShowModalButton.h"
#include "ui/Settings/SettingsModal.h"
#include "ui/Settings/SettingsModalTemplate.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace EndToEnd {
namespace {

using Game::Localization::Language;
using Game::Localization::Localizator;
using Game::Services::AudioController;
using Game::UI::SettingsModal;
using Game::UI::SettingsModalTemplate;

/// The whole game headless, with taps played through the input like the player bot's, and the screen
/// drawn offscreen for a look at the window (TW_KEEP_SCREENSHOTS=<folder> keeps the pictures).
class SettingsWindowFixture {
protected:
    SettingsWindowFixture() { Engine::PlayerPrefs::Unload(); } // the switches of this data folder
    ~SettingsWindowFixture() {
        // The session goes first, while the language and preferences it uses are still in place.
        // Left to the member destructors, it would outlive both resets below.
        game.reset();
        Localizator::Reset(); // the next test starts in the device's language again
        Engine::PlayerPrefs::Unload();
    }

    /// Starts the game (again, on the same data folder, as a restarted process would: the player
    /// preferences are read from the disk) and enters `scene`.
    void Start(const std::string& scene, std::unique_ptr<Engine::IAudioBackend> backend = nullptr) {
        // The old session must end before the static state is cleared, or it could load or change
        // that state again ahead of the new one.
        game.reset();
        Engine::PlayerPrefs::Unload();
        Localizator::Reset();
        game = std::make_unique<GameSession>(1, std::move(backend));
        // The hook belongs to the session object, so each new session needs its own. It reads the
        // game member when it runs and therefore feeds the current session's input.
        game->afterFrame = [this] { gestures.Feed(game->input); };
        // The player preferences reach the disk as in the game's frame loop: once a second at most.
        game->runtime.AddFrameHook(Engine::FramePhase::LateTick,
                                   [] { Engine::PlayerPrefs::Update(Engine::Time::unscaledTimeAsDouble()); });
        // The game enters the location first whichever scene is asked for, so "Menu" is loaded
        // from there, while "Location_1" needs no second load.
        ASSERT_TRUE(game->RunUntil([this] { return game->InLocation(); }, 5.0));
        if (scene != "Location_1") {
            game->runtime.sceneManager().LoadScene(scene);
            ASSERT_TRUE(game->RunUntil([this, &scene] { return game->ActiveScene() == scene; }, 5.0));
        }
        Frames(60); // the location's camera and panels have settled
    }
    /// Lets more than one save period of the player preferences pass, so what changed is on the disk.
    void PastASavePeriod() { Frames(static_cast<int>(1.2 / GameSession::FrameSeconds)); }

    // Frames are what move queued gestures, animations, mixer transitions and preference saves
    // forward; between calls the game stands still.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->Frame();
        }
    }
    /// Taps the middle of `object`'s rectangle and lets the tap and what follows play out.
    void Tap(const Engine::GameObject& object) {
        // The tap is only queued here, at the place the object has now. It reaches the game
        // through the hook set in Start, during the frames that follow.
        gestures.Tap(object.GetComponent<Engine::UI::RectTransform>()->ScreenRect().center());
        Frames(30);
    }
    // Returns the first visible, active object with this name, or null. The object belongs to the
    // running scene, so look it up again after Start.
    Engine::GameObject* Named(std::string_view name) {
        for (auto* view : game->Visible<Engine::UI::RectTransform>()) {
            if (view->gameObject().name() == name && view->gameObject().activeInHierarchy()) {
                return &view->gameObject();
            }
        }
        return nullptr;
    }
    // Null means that no settings window is visible, which is also how the tests see that it was
    // closed.
    SettingsModal* OpenWindow() {
        const auto windows = game->Visible<SettingsModal>();
        return windows.empty() ? nullptr : windows.front();
    }
    /// Taps the gear and returns the window it opened.
    SettingsModal* OpenWithTheGear() {
        Engine::GameObject* gear = Named(Game::Scenes::SettingsButtonName);
        // EXPECT with an early return, because gtest's ASSERT macros work only in functions that
        // return void.
        EXPECT_NE(gear, nullptr) << "a gear button on the screen";
        if (gear == nullptr) {
            return nullptr;
        }
        Tap(*gear);
        return OpenWindow();
    }
    /// The text of the label on the object named `name` inside `parent`.
    static std::string TextOf(const Engine::GameObject& parent, std::string_view name) {
        // The first label whose object has the name wins. With no match the result is an empty
        // string, so a comparison with the expected word fails instead of crashing.
        for (Engine::UI::Text* label : parent.GetComponentsInChildren<Engine::UI::Text>()) {
            if (label->gameObject().name() == name) {
                return label->text;
            }
        }
        return {};
    }
    // Resolved from the running session's root scope, so a reference taken before a Start must not
    // be used after it.
    AudioController& Audio() {
        return Engine::DI::RootScope::Find(game->runtime)->Resolve<AudioController>();
    }
    std::unique_ptr<RenderTests::PixelProbe> Shoot(const std::string& name) {
        // Created at the first picture and then kept, also across restarts, so tests that take no
        // picture need no renderer.
        if (!renderer) {
            Engine::SdlRendererOptions options;
            options.offscreen = true;
            std::string error;
            renderer = Engine::SdlRenderer::Create(options, error);
            EXPECT_NE(renderer, nullptr) << error;
        }
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        // An unset or empty variable puts the pictures in the test's data folder. With the
        // variable set to "shots", Shoot("en") writes shots/settings-en.png.
        const std::filesystem::path folder =
            keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : data.path();
        const std::filesystem::path file = folder / ("settings-" + name + ".png");
        renderer->RenderFrame();
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return std::make_unique<RenderTests::PixelProbe>(file);
    }

    // Declared first, so the folder exists before the other members and the constructor body, and
    // is destroyed after all of them.
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    std::unique_ptr<GameSession> game;
    Game::App::PointerGestures gestures;
    std::unique_ptr<Engine::SdlRenderer> renderer;
};

// The parameter is the name of the scene in which the window is opened.
class SettingsWindowTest : public SettingsWindowFixture, public ::testing::TestWithParam<const char*> {
protected:
    // If an assertion in Start fails, gtest skips the test body, so the body can count on a
    // running game.
    void SetUp() override { Start(GetParam()); }
};

TEST_P(SettingsWindowTest, TheGearOpensTheWindowWhoseSwitchesActAtOnceAndAreKept) {
    AudioController& audio = Audio();
    ASSERT_TRUE(audio.IsMusicEnabled().Get());
    ASSERT_NE(audio.CurrentMusic(), nullptr);
    // The parameter is a C string, so it is wrapped in std::string to compare the characters and
    // not the pointers.
    EXPECT_EQ(audio.CurrentMusic()->name(), std::string(GetParam()) == "Menu"
                                                ? Game::Services::GameSounds::MenuMusic
                                                : Game::Services::GameSounds::LocationMusic)
        << "the scene's own music plays";
    // Looked up here and not through OpenWithTheGear, because the same gear is tapped again at the
    // end to reopen the window.
    Engine::GameObject* gear = Named(Game::Scenes::SettingsButtonName);
    ASSERT_NE(gear, nullptr) << "a gear button on the screen";
    Tap(*gear);

    SettingsModal* window = OpenWindow();
    ASSERT_NE(window, nullptr) << "the gear opens the settings";
    EXPECT_TRUE(window->musicToggle->isOn());
    EXPECT_TRUE(window->soundToggle->isOn());
    // A search limited to position 0 yields 0 only when the text starts with the prefix. For
    // version 1.2, "1.2 (7)" passes and "v1.2 (7)" does not.
    EXPECT_EQ(window->version->text.rfind(std::string(Engine::Application::version()) + " (", 0), 0u)
        << window->version->text;
    const auto picture = Shoot(GetParam());
    ASSERT_TRUE(picture->loaded());
    const Engine::Rect panel = window->transform()
                                   .Find("Panel")
                                   ->gameObject()
                                   .GetComponent<Engine::UI::RectTransform>()
                                   ->ScreenRect();
    // Samples the picture at the panel's horizontal middle, 12 pixels inside its yMin edge, and
    // allows a tolerance of 24 around the expected colour.
    EXPECT_TRUE(picture->At(panel.center().x, panel.yMin() + 12.0f).Near({43, 49, 66}, 24))
        << "the panel is drawn over the dimmed screen";
    // Both widths are in the label's own units, before any canvas scaling, so they compare
    // directly. A text exactly as wide as its box still fits.
    for (Engine::UI::Text* label : window->gameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        EXPECT_LE(label->preferredWidth(), label->rectTransform()->rect().width) << label->text;
    }

    Tap(*Named(SettingsModalTemplate::MusicToggleName));
    EXPECT_FALSE(window->musicToggle->isOn());
    EXPECT_FALSE(audio.IsMusicEnabled().Get()) << "the switch acts at once";
    // The weight names the mix being moved to, while the group volumes get there gradually. That
    // is why they are read only after more frames.
    EXPECT_EQ(audio.SnapshotWeights()[1], 1.0f) << "the mixer moves to the sounds alone";
    Frames(20); // the transition is over
    EXPECT_FLOAT_EQ(audio.musicGroup->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.soundGroup->volume(), 1.0f);
    // The default of -1 tells a switch that was never stored from one stored as 0.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(AudioController::MusicKey, -1), 0) << "and is kept";
    const Engine::Rect track = Named(SettingsModalTemplate::MusicToggleName)
                                   ->GetComponent<Engine::UI::RectTransform>()
                                   ->ScreenRect();
    EXPECT_LT(window->musicToggle->transform()
                  .Find("Knob")
                  ->gameObject()
                  .GetComponent<Engine::UI::RectTransform>()
                  ->ScreenRect()
                  .center()
                  .x,
              track.center().x)
        << "the knob slid to the off side";

    Tap(*Named(SettingsModalTemplate::CloseButtonName));
    EXPECT_EQ(OpenWindow(), nullptr) << "the close button hides the window";
    // The scene was not reloaded, so the gear found at the start is still the one on the screen.
    Tap(*gear);
    ASSERT_NE(OpenWindow(), nullptr);
    EXPECT_FALSE(OpenWindow()->musicToggle->isOn()) << "the window shows the stored switch";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

// Runs the test once per scene. The name function labels the runs Menu and Location; without it
// gtest would number them 0 and 1.
INSTANTIATE_TEST_SUITE_P(MenuAndLocation, SettingsWindowTest, ::testing::Values("Menu", "Location_1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param) == "Menu" ? "Menu" : "Location";
                         });

// Has no SetUp, so each test calls Start itself and can restart with another scene or audio
// backend.
class SettingsRestartTest : public SettingsWindowFixture, public ::testing::Test {};

TEST_F(SettingsRestartTest, BothSwitchesOffAreKeptAcrossARestartAndSilenceEverySoundUntilOneIsOn) {
    Start("Menu");
    SettingsModal* window = OpenWithTheGear();
    ASSERT_NE(window, nullptr);
    Tap(*Named(SettingsModalTemplate::MusicToggleName));
    Tap(*Named(SettingsModalTemplate::SoundToggleName));
    PastASavePeriod();

    auto recording = std::make_unique<AudioTests::RecordingAudioBackend>();
    // Taken before the move, since the pointer is empty afterwards. The session owns the backend
    // from then on, so the reference is good only while that session lives.
    AudioTests::RecordingAudioBackend& heard = *recording;
    Start("Location_1", std::move(recording));
    AudioController& audio = Audio();
    EXPECT_FALSE(audio.IsMusicEnabled().Get());
    EXPECT_FALSE(audio.IsSoundEnabled().Get());
    EXPECT_FLOAT_EQ(audio.musicGroup->volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.soundGroup->volume(), 0.0f);
    // Played on purpose with sounds off: whatever voice it starts must be silent in the loop
    // below.
    audio.PlaySound(Game::Services::GameSounds::Get(Game::Services::GameSounds::Merge));
    Frames(2);
    // Without this check, silence could also mean that nothing was played at all.
    ASSERT_FALSE(heard.started.empty()) << "the music and the wind play";
    for (const auto& [voice, volume] : heard.volumes) {
        EXPECT_FLOAT_EQ(volume, 0.0f) << heard.clipOf[voice] << " is heard with both switches off";
    }

    window = OpenWithTheGear();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->musicToggle->isOn()) << "the window shows the kept switches";
    EXPECT_FALSE(window->soundToggle->isOn());
    Tap(*Named(SettingsModalTemplate::SoundToggleName));
    Frames(60); // past the mixer's transition
    audio.PlaySound(Game::Services::GameSounds::Get(Game::Services::GameSounds::Merge));
    Frames(1);
    // The last voice is the one just played, not one from the earlier call made with sounds off.
    // Zero stands for no such voice.
    const int merge = heard.LastVoiceOf(Game::Services::GameSounds::Merge);
    ASSERT_NE(merge, 0);
    EXPECT_GT(heard.volumes[merge], 0.0f) << "sounds are heard again";
    const int music = heard.LastVoiceOf(Game::Services::GameSounds::LocationMusic);
    ASSERT_NE(music, 0);
    EXPECT_FLOAT_EQ(heard.volumes[music], 0.0f) << "the music stays off";
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(SettingsRestartTest, TheLanguageButtonsTranslateEveryTextAtOnceAndTheChoiceIsKept) {
    Start("Menu");
    // Must follow Start, which resets the language, and come before the first text check. The
    // frame after it lets the texts change.
    Localizator::SetRunLanguage(Language::English); // whatever the machine's language
    Frames(1);
    SettingsModal* window = OpenWithTheGear();
    ASSERT_NE(window, nullptr);
    Engine::GameObject* play = Named(Game::Scenes::MenuScene::PlayButtonName);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextOf(window->gameObject(), "Title"), "Settings");
    EXPECT_EQ(TextOf(*play, "Label"), "Play");
    const auto english = Shoot("en");
    ASSERT_TRUE(english->loaded());

    Tap(*Named(SettingsModalTemplate::LanguageButtonName(Language::Russian)));
    EXPECT_EQ(TextOf(window->gameObject(), "Title"), "Настройки") << "the window follows at once";
    ASSERT_NE(Named("MusicToggleRow"), nullptr);
    EXPECT_EQ(TextOf(*Named("MusicToggleRow"), "Label"), "Музыка");
    EXPECT_EQ(TextOf(*play, "Label"), "Играть") << "and so does the menu behind it";
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Localizator::ForceLanguageKey, -1),
              static_cast<int>(Language::Russian));
    auto* russian = Named(SettingsModalTemplate::LanguageButtonName(Language::Russian))
                        ->GetComponent<Engine::UI::Toggle>();
    auto* englishButton = Named(SettingsModalTemplate::LanguageButtonName(Language::English))
                              ->GetComponent<Engine::UI::Toggle>();
    EXPECT_TRUE(russian->isOn());
    EXPECT_FALSE(englishButton->isOn());
    const auto picture = Shoot("ru");
    ASSERT_TRUE(picture->loaded());
    // The fit is checked again because the translated words have other widths than the English
    // ones.
    for (Engine::UI::Text* label : window->gameObject().GetComponentsInChildren<Engine::UI::Text>()) {
        EXPECT_LE(label->preferredWidth(), label->rectTransform()->rect().width) << label->text;
    }
    // Tapping the chosen language again must leave it on, unlike the music and sound switches,
    // which flip with each tap.
    Tap(*Named(SettingsModalTemplate::LanguageButtonName(Language::Russian)));
    EXPECT_TRUE(russian->isOn()) << "the current language cannot be switched off";
    EXPECT_EQ(Localizator::GetLanguage(), Language::Russian);
    PastASavePeriod();

    // No language is set by hand this time: Start cleared the one in memory, so Russian can come
    // only from the stored choice.
    Start("Menu");
    EXPECT_EQ(Localizator::GetLanguage(), Language::Russian) << "the choice is kept";
    window = OpenWithTheGear();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window->gameObject(), "Title"), "Настройки");
    EXPECT_TRUE(Named(SettingsModalTemplate::LanguageButtonName(Language::Russian))
                    ->GetComponent<Engine::UI::Toggle>()
                    ->isOn());
    // Switching back shows that a kept choice can still be replaced, in both the texts and the
    // stored value.
    Tap(*Named(SettingsModalTemplate::LanguageButtonName(Language::English)));
    EXPECT_EQ(TextOf(window->gameObject(), "Title"), "Settings");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(Localizator::ForceLanguageKey, -1),
              static_cast<int>(Language::English));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

} // namespace
} // namespace EndToEnd
