/*
 * Checks the settings window together with a real audio controller and stored player preferences:
 * the two switches, the version label and the links. SetUp() moves the data path to a new
 * temporary folder before the audio controller is made, and the base fixture then builds the
 * scope, calling Configure() to register that controller. Each test thus begins without stored
 * switches. Open() shows the window and steps one frame, after which its toggles and label can be
 * read.
 */
#include "ui/Settings/SettingsModal.h"

#include "ModalsFixture.h"
#include "engine/core/Resources.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "reactive/ReactivePlayerPrefBool.h"
#include "services/audio/AudioController.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace UiModalTests {
namespace {

using Game::Services::AudioController;
using Game::UI::SettingsModal;

/// The settings window over the audio controller and a player preference store in a temporary data
/// folder.
class SettingsModals : public ModalsFixture {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing X characters in place, so it needs a writable string,
        // which afterwards holds the path of the created folder.
        std::string pattern = (std::filesystem::temp_directory_path() / "tw-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dataFolder = pattern;
        Engine::Application::SetDataPathOverride(dataFolder);
        // Drops values already loaded from another data path, so the next read uses the new
        // folder.
        Engine::PlayerPrefs::Unload();
        // Made before the base SetUp(), because Configure() registers this pointer while the scope
        // is built.
        audio = &Engine::GameObject::Create("AudioController").AddComponent<AudioController>();
        ModalsFixture::SetUp();
        settingsPrefab = AddModal("Settings", [](Engine::GameObject& root) {
            auto& settings = root.AddComponent<SettingsModal>();
            settings.discordURL = "https://discord.example/tilewarden";
            // Only blanks, so the Telegram link has to count as not set.
            settings.telegramURL = "  ";
            settings.musicToggle = Engine::UI::RectTransform::CreateObject("Music", &root.transform())
                                       .AddComponent<Engine::UI::Toggle>();
            settings.soundToggle = Engine::UI::RectTransform::CreateObject("Sound", &root.transform())
                                       .AddComponent<Engine::UI::Toggle>();
            settings.version = Engine::UI::RectTransform::CreateObject("Version", &root.transform())
                                   .AddComponent<Engine::UI::Text>();
        });
    }

    // Undoes the setup from the inside out: windows and scope first, then the launcher, which may
    // refer to a finished test's locals. The preferences are unloaded before the path override is
    // cleared, and the folder is removed last.
    void TearDown() override {
        ModalsFixture::TearDown();
        Engine::Application::SetUrlLauncher({});
        Engine::PlayerPrefs::Unload();
        Engine::Application::ClearDataPathOverride();
        std::filesystem::remove_all(dataFolder);
    }

    void Configure(Engine::DI::ContainerBuilder& builder) override {
        builder.RegisterComponent(audio).AsSelf();
    }

    SettingsModal& Open() {
        SettingsModal* settings = controller->Show<SettingsModal>(*settingsPrefab);
        // Without this frame the toggles and the version label would not be filled in yet.
        Frame(); // the window sets itself up before its first frame
        return *settings;
    }

    std::filesystem::path dataFolder;
    AudioController* audio = nullptr;
    std::shared_ptr<const Engine::Template> settingsPrefab;
};

// The member pointer lets one test body serve both toggles; `otherKey` is the preference that must
// stay untouched.
struct SwitchCase {
    const char* name;
    Engine::Ref<Engine::UI::Toggle> SettingsModal::*toggle;
    const char* key;
    const char* otherKey;
};

class SettingsSwitches : public SettingsModals, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitches, ToggleShowsTheStoredSwitchAndWritesItsChanges) {
    const SwitchCase& param = GetParam();
    // A switch with nothing stored is on, so storing 0 before opening proves that the toggle reads
    // the preference rather than its default.
    Engine::PlayerPrefs::SetInt(param.key, 0);
    SettingsModal& settings = Open();
    Engine::UI::Toggle& toggle = *(settings.*param.toggle);
    EXPECT_FALSE(toggle.isOn());

    toggle.SetIsOn(true);
    // The fallback -1 differs from both stored values, so a missing key cannot pass for a switch
    // that is off.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(param.key, -1), 1);
    toggle.SetIsOn(false);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(param.key, -1), 0);
    // Flipping one switch must not write the other one, not even with its default.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(param.otherKey));

    // The audio controller heard the change at once: its mixer follows the switch.
    EXPECT_EQ(audio->SnapshotWeights()[std::string(param.key) == AudioController::MusicKey ? 1 : 2], 1.0f);

    // Kept under the audio controller's key, so a fresh reader sees the change after a restart.
    Engine::PlayerPrefs::Save();
    // With the loaded values gone, the reader below depends on what Save() wrote to the folder.
    Engine::PlayerPrefs::Unload();
    // Its default is true, so a false result can only come from the stored value.
    const Game::Reactive::ReactivePlayerPrefBool reader(param.key, true);
    EXPECT_FALSE(reader.Get());
}

INSTANTIATE_TEST_SUITE_P(MusicAndSound, SettingsSwitches,
                         ::testing::Values(SwitchCase{"Music", &SettingsModal::musicToggle,
                                                      "AudioController::Music", "AudioController::Sound"},
                                           SwitchCase{"Sound", &SettingsModal::soundToggle,
                                                      "AudioController::Sound", "AudioController::Music"}),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SettingsModals, SwitchesAreOnUntilThePlayerChangesThem) {
    // The data folder is new and holds no preferences, so this shows the defaults.
    SettingsModal& settings = Open();
    EXPECT_TRUE(settings.musicToggle->isOn());
    EXPECT_TRUE(settings.soundToggle->isOn());
}

TEST_F(SettingsModals, VersionLabelShowsTheBuildNumberOrAQuestionMark) {
    // Opened before the build number is registered, so the label falls back to the question mark.
    SettingsModal& without = Open();
    EXPECT_EQ(without.version->text, std::string(Engine::Application::version()) + " (?)");

    // The space and the line break around the number must not reach the label, which shows
    // "(417)".
    Engine::Resources::Register("BuildNumber", std::make_shared<const std::string>(" 417\n"));
    // The template is not reusable, so this is a second window that reads the number during its
    // own setup.
    SettingsModal& with = Open();
    EXPECT_EQ(with.version->text, std::string(Engine::Application::version()) + " (417)");
}

TEST_F(SettingsModals, LinksOpenOnlyWhenSet) {
    std::vector<std::string> opened;
    Engine::Application::SetUrlLauncher([&](const std::string& url) -> std::optional<std::string> {
        opened.push_back(url);
        return std::nullopt;
    });
    SettingsModal& settings = Open();
    // Telegram is clicked first, so a blank link that did open would appear in the list ahead of
    // the Discord one.
    settings.TelegramClick();
    settings.DiscordClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"https://discord.example/tilewarden"}));
}

} // namespace
} // namespace UiModalTests
