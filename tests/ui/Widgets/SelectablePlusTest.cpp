/*
 * Checks the extra events that ButtonPlus and TogglePlus raise on top of the ordinary click and
 * value events. Listen turns those events into words in a shared list, and Take hands over the
 * list and empties it, so a check sees what happened since the last one. When Listen is called
 * matters: before activation it records the first state, after it just the later changes.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "support/LogCapture.h"
#include "ui/Widgets/ButtonPlus.h"
#include "ui/Widgets/TogglePlus.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Game::UI::ButtonPlus;
using Game::UI::ISelectablePlus;
using Game::UI::TogglePlus;

constexpr float Frame = 0.02f;

class SelectablePlusTest : public ::testing::Test {
protected:
    template <class T>
    T& Make(bool active = true) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Control");
        object.SetActive(active);
        return object.AddComponent<T>();
    }

    /// Writes down every extra event of `control`, in order.
    void Listen(ISelectablePlus& control) {
        // The listeners hold a pointer to the fixture, not to a copy of the list, so several
        // controls could write into the same record in order.
        control.OnPressed.AddListener([this] { events.push_back("pressed"); });
        control.OnReleased.AddListener([this] { events.push_back("released"); });
        control.OnInteractabled.AddListener([this] { events.push_back("interactable"); });
        control.OnNonInteractabled.AddListener([this] { events.push_back("non-interactable"); });
        control.OnClickNonInteractable.AddListener([this] { events.push_back("refused"); });
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    /// Outlives the controls, which still raise events while they are destroyed.
    std::vector<std::string> events;
    Engine::Runtime runtime;
    Engine::PointerEventData pointer;
};

TEST_F(SelectablePlusTest, ButtonTurnsStateChangesIntoPressAndInteractabilityEvents) {
    auto& button = Make<ButtonPlus>(false);
    // Listening starts while the button is inactive, because activation itself raises the first
    // two events, interactability before press state.
    Listen(button);
    int clicks = 0;
    button.onClick.AddListener([&clicks] { ++clicks; });
    button.gameObject().SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"interactable", "released"}))
        << "the first state after activation";

    button.OnPointerDown(pointer);
    button.OnPointerUp(pointer);
    // A click is an event of its own: down and up alone give "pressed" and "released", and this
    // call is what raises onClick.
    button.OnPointerClick(pointer);
    EXPECT_EQ(Take(), (std::vector<std::string>{"pressed", "released"}));
    EXPECT_EQ(clicks, 1);

    button.SetInteractable(false);
    button.OnPointerClick(pointer);
    EXPECT_EQ(Take(), (std::vector<std::string>{"non-interactable", "refused"}));
    EXPECT_EQ(clicks, 1) << "a refused click clicks nothing";
}

TEST_F(SelectablePlusTest, ToggleStillFlipsOnlyWhenInteractableAndReportsARefusal) {
    auto& toggle = Make<TogglePlus>();
    Listen(toggle);
    toggle.OnPointerClick(pointer);
    EXPECT_TRUE(toggle.isOn());
    toggle.SetInteractable(false);
    // Throws away the events of the click and of the switch to non-interactable, so the next check
    // sees the refusal alone.
    Take();
    toggle.OnPointerClick(pointer);
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(Take(), (std::vector<std::string>{"refused"}));
}

TEST_F(SelectablePlusTest, InitialStateIsRaisedBeforeTheFirstFrameWhenAsked) {
    auto& toggle = Make<TogglePlus>(false);
    toggle.InvokeEventInitialState = true;
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetInteractable(false);
    toggle.gameObject().SetActive(true);
    // Added after activation on purpose: what is recorded from here on comes from the first step,
    // where InvokeEventInitialState raises the current state again.
    Listen(toggle);
    std::vector<bool> values;
    toggle.onValueChanged.AddListener([&values](const bool& on) { values.push_back(on); });
    runtime.Step(Frame);
    EXPECT_EQ(Take(), (std::vector<std::string>{"non-interactable", "released"}));
    // The value was set without notice, yet the listener receives it once as part of the initial
    // state.
    EXPECT_EQ(values, (std::vector<bool>{true}));
}

TEST_F(SelectablePlusTest, AFailingListenerIsLoggedAndTheControlGoesOn) {
    auto& button = Make<ButtonPlus>();
    // The exception must not leave OnPointerDown. It becomes a single error in the log, and the
    // button still reaches the Pressed state.
    button.OnPressChanged.AddListener([](const bool&) { throw std::runtime_error("broken effect"); });
    TestSupport::LogCapture capture;
    button.OnPointerDown(pointer);
    EXPECT_EQ(button.currentSelectionState(), Engine::UI::SelectionState::Pressed);
    EXPECT_EQ(capture.Count(Engine::LogType::Error), 1u);
}

} // namespace
