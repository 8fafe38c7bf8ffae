/*
 * Presses buttons and flips toggles that carry a ShowModalButton, then checks the modal
 * controller's stack or the log. MakeControl builds such a control from a template through the
 * scope, and OpenAlphas counts the modals that the control opened. Setups that cannot open a modal
 * must leave a log entry.
 */
#include "ui/Modals/ShowModalButton.h"

#include "ModalsFixture.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace UiModalTests {
namespace {

using Game::UI::ComponentType;
using Game::UI::ShowModalButton;

class ShowModalButtons : public ModalsFixture {
protected:
    /// A control of type TControl with a ShowModalButton for `modal`, injected from the scope.
    template <class TControl>
    TControl& MakeControl(std::optional<ComponentType> modal) {
        // The lambda holds its own copy of `modal`, so the registered template does not depend on
        // this call's argument. The control is added before ShowModalButton and is therefore
        // already on the object at that point.
        Engine::Templates::Register("Control", [modal](Engine::GameObject& root) {
            root.AddComponent<Engine::UI::RectTransform>();
            root.AddComponent<TControl>();
            root.AddComponent<ShowModalButton>().modal = modal;
        });
        return *scope->Instantiate("Control")->template GetComponent<TControl>();
    }

    // Steps a frame before it counts, so every call also advances the game.
    int OpenAlphas() {
        Frame();
        int count = 0;
        for (Game::UI::IModal* modal : controller->Stack()) {
            count += modal->gameObject().GetComponent<AlphaContent>() != nullptr ? 1 : 0;
        }
        return count;
    }
};

TEST_F(ShowModalButtons, EveryClickOpensANewModal) {
    AddModalWith<AlphaContent>("Alpha", false, true);
    auto& button = MakeControl<Engine::UI::Button>(ComponentType::Of<AlphaContent>());
    button.Press();
    EXPECT_EQ(OpenAlphas(), 1);
    button.Press(); // even a reusable open modal is opened again
    EXPECT_EQ(OpenAlphas(), 2);
}

TEST_F(ShowModalButtons, ToggleOpensTheModalWhenSwitchedOnOnly) {
    AddModalWith<AlphaContent>("Alpha");
    auto& toggle = MakeControl<Engine::UI::Toggle>(ComponentType::Of<AlphaContent>());
    toggle.SetIsOn(true);
    EXPECT_EQ(OpenAlphas(), 1);
    toggle.SetIsOn(false);
    EXPECT_EQ(OpenAlphas(), 1);
}

TEST_F(ShowModalButtons, ModalWithoutATemplateIsReported) {
    // Two modals share one content type here; the press must log an error and open neither.
    AddModalWith<SharedContent>("SharedOne");
    AddModalWith<SharedContent>("SharedTwo");
    auto& button = MakeControl<Engine::UI::Button>(ComponentType::Of<SharedContent>());
    TestSupport::LogCapture log;
    button.Press();
    EXPECT_TRUE(
        log.Contains(Engine::LogType::Error, "Cannot show modal of type 'UiModalTests::SharedContent'"));
    EXPECT_TRUE(controller->Stack().empty());
}

TEST_F(ShowModalButtons, OtherControlsAreReported) {
    // The capture starts before MakeControl because the warning is raised while the control is
    // being built, without any press.
    TestSupport::LogCapture log;
    MakeControl<Engine::UI::Selectable>(ComponentType::Of<AlphaContent>());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "Engine::UI::Selectable type is not supported"));
}

} // namespace
} // namespace UiModalTests
