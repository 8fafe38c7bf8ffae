/*
 * Drives small appearance effects on a bare panel and checks their first and last visible states.
 * Effects that run on activation are set up on an inactive panel, so their fields are in place
 * before SetActive(true) triggers them; others are played or pointed at directly. Time moves
 * through runtime steps, which also feed the real clock, so effects on real time can be tested
 * without waiting.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/ClickAnim.h"
#include "ui/Widgets/EffectOnEnable.h"
#include "ui/Widgets/MessageView.h"
#include "ui/Widgets/Rotator.h"
#include "ui/Widgets/ScaleOnEnable.h"
#include "ui/Widgets/ScaleTween.h"

#include <gtest/gtest.h>

namespace {

constexpr float Frame = 0.02f;

class AppearanceTest : public ::testing::Test {
protected:
    // Replaces the real clock with the runtime's unscaled time. Effects that ignore the time scale
    // then advance with each step by a known amount, not with the machine's clock.
    AppearanceTest() {
        runtime.SetRealClock([this] { return runtime.time().unscaledTime; });
    }

    Engine::GameObject& Panel(bool active = true) {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Panel");
        object.SetActive(active);
        return object;
    }

    Engine::Runtime runtime;
};

TEST_F(AppearanceTest, ScaleTweenGrowsToItsEndAndCallsBack) {
    Engine::GameObject& object = Panel();
    auto& tween = object.AddComponent<Game::UI::ScaleTween>();
    tween.duration = 0.3f;
    int finished = 0;
    // Play puts the scale to zero within the call, before any frame runs. The counter, rather than
    // a flag, shows that the callback comes exactly once.
    tween.Play([&finished] { ++finished; });
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.0f);
    runtime.StepSeconds(0.4, Frame);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);
    EXPECT_EQ(finished, 1);
    tween.ResetToZero();
    EXPECT_FLOAT_EQ(object.transform().localScale().y, 0.0f);
    tween.ResetScale();
    EXPECT_FLOAT_EQ(object.transform().localScale().y, 1.0f);
}

TEST_F(AppearanceTest, ScaleTweenCanReturnToTheScaleItWasMadeWith) {
    Engine::GameObject& object = Panel(false);
    // The scale is set before the tween is added, because with isStartScaleSaving the tween ends
    // at the scale it found, here 2, instead of 1.
    object.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
    auto& tween = object.AddComponent<Game::UI::ScaleTween>();
    tween.isStartScaleSaving = true;
    tween.playOnEnable = true;
    object.SetActive(true);
    runtime.StepSeconds(0.6, Frame);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 2.0f);
}

TEST_F(AppearanceTest, ScaleOnEnablePopsInOnRealTimeOnEveryActivation) {
    Engine::GameObject& object = Panel(false);
    object.AddComponent<Game::UI::ScaleOnEnable>();
    // A zero time scale stops game time while unscaled time still runs, so the scale can reach 1
    // only if the effect uses real time.
    runtime.time().timeScale = 0.0f;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.7f);
    runtime.StepSeconds(0.6, Frame);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f) << "a paused game does not stop it";
    object.SetActive(false);
    // Activating again restarts the effect at 0.7 at once, although the last run had finished at
    // 1.
    object.SetActive(true);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 0.7f);
}

TEST_F(AppearanceTest, EffectOnEnableSlidesAndFadesToWhereThePanelWas) {
    Engine::GameObject& object = Panel(false);
    auto& rect = *object.GetComponent<Engine::UI::RectTransform>();
    rect.SetAnchoredPosition({10.0f, 20.0f});
    auto& group = object.AddComponent<Engine::UI::CanvasGroup>();
    auto& effect = object.AddComponent<Game::UI::EffectOnEnable>();
    // These values are the start of the effect. Its end is what the panel holds when it is
    // activated: y 20 and alpha 1.
    effect.fromPos = {10.0f, -300.0f};
    effect.fromAlpha = 0.0f;
    object.SetActive(true);
    EXPECT_FLOAT_EQ(rect.anchoredPosition().y, -300.0f);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
    runtime.StepSeconds(0.6, Frame);
    EXPECT_NEAR(rect.anchoredPosition().y, 20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
}

TEST_F(AppearanceTest, RotatorTurnsAtItsSpeed) {
    Engine::GameObject& object = Panel();
    object.AddComponent<Game::UI::Rotator>().Speed = 45.0f;
    runtime.StepSeconds(1.0, Frame);
    // One frame turns the object by 45 * 0.02 = 0.9 degrees, so a tolerance of 1 degree allows for
    // one frame more or less.
    EXPECT_NEAR(object.transform().localEulerAngles().z, 45.0f, 1.0f);
}

TEST_F(AppearanceTest, ClickAnimGrowsWhilePressedAndColoursByInteractability) {
    Engine::GameObject& object = Panel();
    auto& button = object.AddComponent<Engine::UI::Button>();
    auto& image = object.AddComponent<Engine::UI::Image>();
    auto& anim = object.AddComponent<Game::UI::ClickAnim>();
    // Each entry pairs a graphic with its colour while the button is interactable and its colour
    // while it is not.
    anim.graphics = {{image, Engine::Color::White(), Engine::Color::Black()}};
    Engine::PointerEventData pointer;
    anim.OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, Game::UI::ClickAnim::pressedScale);
    anim.OnPointerExit(pointer);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f);

    button.SetInteractable(false);
    // The colour is checked after a frame, whereas the scale above changes within the pointer call
    // itself.
    runtime.Step(Frame);
    EXPECT_EQ(image.color, Engine::Color::Black());
    anim.OnPointerDown(pointer);
    EXPECT_FLOAT_EQ(object.transform().localScale().x, 1.0f) << "a disabled button does not grow";
}

TEST_F(AppearanceTest, MessageViewShowsTheTextThenFadesIt) {
    // No view exists yet, so Show has nowhere to put the text and says so by returning false.
    EXPECT_FALSE(Game::UI::MessageView::Show("nobody listens"));
    Engine::GameObject& object = Panel();
    auto& label =
        Engine::UI::RectTransform::CreateObject("Text", &object.transform()).AddComponent<Engine::UI::Text>();
    object.AddComponent<Game::UI::MessageView>().label = label;
    EXPECT_FALSE(object.activeSelf()) << "hidden until a message comes";

    ASSERT_TRUE(Game::UI::MessageView::Show("Saved"));
    EXPECT_TRUE(object.activeSelf());
    EXPECT_EQ(label.text, "Saved");
    EXPECT_EQ(label.color, Engine::Color::White());
    // At 1.9 s the message is still fully opaque. The next 0.7 s brings it to 2.6 s, by when the
    // fade must be complete.
    runtime.StepSeconds(1.9, Frame);
    EXPECT_FLOAT_EQ(label.color.a, 1.0f);
    runtime.StepSeconds(0.7, Frame);
    EXPECT_FLOAT_EQ(label.color.a, 0.0f);
}

} // namespace
