/*
 * Checks that a ButtonSound plays its clip when the button or toggle on the same object is used.
 * The fixture registers a recording sound player in a scope and instantiates a control template
 * through that scope, which is how the component gets the recorder. Tests then operate the control
 * and compare the recorded names.
 */
#include "ui/Widgets/ButtonSound.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Templates.h"
#include "engine/di/Container.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/RootScope.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "services/audio/ISoundPlayer.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Game::UI::ButtonSound;

// Keeps clip names instead of playing them. World sounds get the prefix "world ", so a plain
// "click" also proves that the interface channel was used.
class RecordingSoundPlayer final : public Game::Services::ISoundPlayer {
public:
    void PlaySound(const std::shared_ptr<const Engine::AudioClip>& clip) override {
        played.push_back("world " + clip->name());
    }
    void PlayInterfaceSound(const std::shared_ptr<const Engine::AudioClip>& clip) override {
        played.push_back(clip->name());
    }
    std::vector<std::string> played;
};

/// A control of type TControl with a ButtonSound, made in a scope whose sound player records.
class ButtonSoundTest : public ::testing::Test {
protected:
    ButtonSoundTest() {
        scope = Engine::DI::RootScope::Build(runtime, [this](Engine::DI::ContainerBuilder& builder) {
            builder.RegisterInstance<Game::Services::ISoundPlayer>(sounds);
        });
    }
    // Ends the scope while the runtime and the sound player it uses still exist.
    ~ButtonSoundTest() override { scope->Dispose(); }

    template <class TControl>
    TControl& Make() {
        // A local copy lets the registered builder share ownership of the clip without capturing
        // the fixture.
        const auto click = clip;
        Engine::Templates::Register("Control", [click](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            root.AddComponent<TControl>();
            root.AddComponent<ButtonSound>().clip = click;
        });
        // Instantiated through the scope rather than built directly, so that ButtonSound is
        // injected with the recorder.
        TControl& control = *scope->Instantiate("Control")->template GetComponent<TControl>();
        runtime.Step(0.1f); // listens from its first frame
        return control;
    }

    Engine::Runtime runtime;
    RecordingSoundPlayer sounds;
    std::shared_ptr<const Engine::AudioClip> clip =
        std::make_shared<const Engine::AudioClip>("click", 8000, std::vector<float>(80, 0.0f));
    std::shared_ptr<Engine::DI::Container> scope;
};

// Clicks are sounds of the interface, so they are heard in a pause too.
TEST_F(ButtonSoundTest, EveryClickPlaysTheClip) {
    Engine::UI::Button& button = Make<Engine::UI::Button>();
    button.Press();
    button.Press();
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"click", "click"}));

    // The count has to stay at the 2 left by the presses above.
    button.SetInteractable(false);
    button.Press();
    EXPECT_EQ(sounds.played.size(), 2u) << "a button that does not click makes no sound";
}

TEST_F(ButtonSoundTest, AToggleSoundsOnEveryFlipButNotWhenSetSilently) {
    Engine::UI::Toggle& toggle = Make<Engine::UI::Toggle>();
    // These two calls each change the state and give one click each. The silent call changes it as
    // well, but notifies nobody, so the list stays at two.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"click", "click"}));
}

} // namespace
