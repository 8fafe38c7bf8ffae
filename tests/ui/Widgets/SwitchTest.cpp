/*
 * Exercises a switch widget inside a live runtime. The fixture builds an inactive object with a
 * toggle, an image and the switch, plus a child knob, and each test picks whether the toggle
 * changes before or after activation. Results are read from the knob's left anchor and the image's
 * colour: 0 and red mean off, 0.5 and green mean on.
 */
#include "ui/Widgets/Switch.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using Game::UI::RectGeometry;
using Game::UI::Switch;

constexpr float Frame = 0.01f;

class SwitchTest : public ::testing::Test {
protected:
    SwitchTest() {
        Engine::GameObject& root = Engine::UI::RectTransform::CreateObject("Switch");
        root.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 80.0f});
        // Inactive before any component is added, so the switch first becomes active in a test,
        // when its fields below are already set.
        root.SetActive(false);
        toggle = &root.AddComponent<Engine::UI::Toggle>();
        background = &root.AddComponent<Engine::UI::Image>();
        Engine::GameObject& knob = Engine::UI::RectTransform::CreateObject("Knob", &root.transform());
        view = &root.AddComponent<Switch>();
        view->switchRect = knob.GetComponent<Engine::UI::RectTransform>();
        view->graphic = background;
        view->rectOff = RectGeometry(0.0f, 0.0f, 0.5f, 1.0f);
        view->rectOn = RectGeometry(0.5f, 0.0f, 1.0f, 1.0f);
        view->colorRange = Game::UI::ColorGradient::Between(Engine::Color::Red(), Engine::Color::Green());
        view->pressOnBlendColor = Engine::Color::Blue();
        view->pressOffBlendColor = Engine::Color::Black();
    }

    Engine::Vector2 KnobAnchorMin() const { return view->switchRect->anchorMin(); }

    // Being a member, the runtime is constructed before the constructor body creates the objects.
    Engine::Runtime runtime;
    Engine::UI::Toggle* toggle = nullptr;
    Engine::UI::Image* background = nullptr;
    Switch* view = nullptr;
};

TEST_F(SwitchTest, ShowsTheValueAtOnceWhenItBecomesActive) {
    toggle->SetIsOnWithoutNotify(true);
    toggle->gameObject().SetActive(true);
    EXPECT_EQ(KnobAnchorMin(), (Engine::Vector2{0.5f, 0.0f}));
    EXPECT_EQ(background->color, Engine::Color::Green());
}

TEST_F(SwitchTest, FollowsTheToggleWithASlideAndAColourBlend) {
    toggle->gameObject().SetActive(true);
    EXPECT_EQ(background->color, Engine::Color::Red());
    toggle->SetIsOn(true);
    runtime.Step(Frame);
    // After two 10 ms frames the knob must lie strictly between 0 and 0.5.
    runtime.Step(Frame);
    EXPECT_GT(KnobAnchorMin().x, 0.0f);
    EXPECT_LT(KnobAnchorMin().x, 0.5f) << "still sliding";
    runtime.StepSeconds(0.2, Frame);
    EXPECT_FLOAT_EQ(KnobAnchorMin().x, 0.5f);
    EXPECT_EQ(background->color, Engine::Color::Green());

    toggle->gameObject().SetActive(false);
    toggle->SetIsOn(false);
    runtime.StepSeconds(0.2, Frame);
    EXPECT_FLOAT_EQ(KnobAnchorMin().x, 0.5f) << "an inactive switch does not follow";
    toggle->gameObject().SetActive(true);
    // No frame is stepped since the activation, so the knob must have jumped here rather than
    // slid.
    EXPECT_FLOAT_EQ(KnobAnchorMin().x, 0.0f);
}

TEST_F(SwitchTest, PressTintsTheGraphicForTheCurrentValue) {
    toggle->SetIsOnWithoutNotify(true);
    toggle->gameObject().SetActive(true);
    view->OnPointerDown(Engine::PointerEventData{});
    runtime.StepSeconds(0.3, Frame);
    // The toggle is on, so the expected tint is the press-on blue and not the press-off black.
    EXPECT_EQ(background->color, Engine::Color::Blue());
}

} // namespace
