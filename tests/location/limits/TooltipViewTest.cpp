/*
 * Checks how a tooltip shows and hides its message, driven by frames stepped by hand. The fixture
 * builds a tooltip with one text child and a display time of one second, and stops the game clock,
 * so whatever moves here does so on unscaled time. Most checks read the object's scale as the
 * measure of visibility, after stepping past the timer or an animation.
 */
#include "ui/Widgets/TooltipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

constexpr float Frame = 0.02f;

class TooltipViewTest : public ::testing::Test {
protected:
    TooltipViewTest() {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Tooltip");
        tooltip = &object.AddComponent<Game::UI::TooltipView>();
        tooltip->label = &Engine::UI::RectTransform::CreateObject("Text", &object.transform())
                              .AddComponent<Engine::UI::Text>();
        tooltip->time = 1.0f;
        // Real time only: a stopped game clock must not keep a message up.
        runtime.time().timeScale = 0.0f;
    }

    // 1 means fully shown and 0 hidden.
    float Scale() const { return tooltip->transform().localScale().x; }

    Engine::Runtime runtime;
    Game::UI::TooltipView* tooltip = nullptr;
};

// The steps are measured against the one-second time: at 0.3 s the pop-up has finished, at 1.1 s
// the timer has run out, and 0.3 s more is enough for the hiding animation.
TEST_F(TooltipViewTest, ShownMessagePopsUpAndHidesByItselfOnRealTime) {
    tooltip->Hide(true);
    tooltip->Show("Unit limit reached", false);
    EXPECT_EQ(tooltip->label->text, "Unit limit reached");

    runtime.StepSeconds(0.3, Frame);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    runtime.StepSeconds(0.8, Frame);
    EXPECT_FALSE(tooltip->IsHideTimerRunning());
    runtime.StepSeconds(0.3, Frame);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(TooltipViewTest, ShowingAgainWhileShownOnlyChangesTheText) {
    tooltip->Show("first", false);
    runtime.StepSeconds(0.6, Frame);
    // A restarted timer would run to 1.6 s; the check at 0.6 + 0.5 = 1.1 s tells it apart from the
    // first timer, which ends at 1.0 s.
    tooltip->Show("second", false);
    tooltip->Show("", false);
    EXPECT_EQ(tooltip->label->text, "second");

    runtime.StepSeconds(0.5, Frame);
    EXPECT_FALSE(tooltip->IsHideTimerRunning()) << "the timer of the first show still counts";
}

TEST_F(TooltipViewTest, ForcedShowAndHideSwitchAtOnceWithoutTimer) {
    tooltip->Show("now", true);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(tooltip->IsHideTimerRunning());

    tooltip->Show("later", false);
    tooltip->Hide(true);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(tooltip->IsHideTimerRunning());
    // Two seconds is twice the display time, so a show or hide left pending would have surfaced by
    // now.
    runtime.StepSeconds(2.0, Frame);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
}

TEST_F(TooltipViewTest, AnimatedFaceSwitchesTheObjectAndBobsItsFirstChild) {
    tooltip->gameObject().SetActive(false);
    tooltip->ShowAnimated();
    EXPECT_TRUE(tooltip->gameObject().activeSelf());
    runtime.StepSeconds(0.5, Frame);
    // Child 0 is the label's object. It is near the top of its bob at 0.5 s and back near zero at
    // 1.0 s.
    Engine::Transform& child = *tooltip->transform().GetChild(0);
    EXPECT_NEAR(child.localPosition().y, Game::UI::TooltipView::BobHeight, 0.5f);
    runtime.StepSeconds(0.5, Frame);
    EXPECT_NEAR(child.localPosition().y, 0.0f, 0.5f);

    tooltip->HideAnimated();
    EXPECT_FALSE(tooltip->gameObject().activeSelf());
}

} // namespace
