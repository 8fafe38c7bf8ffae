/*
 * Sends pointer events to a ButtonPlus and samples the scale, rotation, position and highlight
 * that ButtonFX drives from them. The fixture wires the button, its glow image and the effect
 * together while the object is inactive, then activates it. Short-lived peaks are caught by
 * stepping frame by frame and keeping the largest value, while resting states are read after a
 * longer run.
 */
#include "ui/Widgets/ButtonFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Widgets/ButtonPlus.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using Game::UI::ButtonFX;
using Game::UI::ButtonPlus;

// Short frames keep the sampled peaks close to the real ones; a coarser step could jump over the
// brief pop of a press.
constexpr float Frame = 0.005f;

class ButtonFXTest : public ::testing::Test {
protected:
    ButtonFXTest() {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Button");
        object.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200.0f, 80.0f});
        // Kept inactive until the highlights and the press rotation are set, so the effect has its
        // full setup when it is first enabled.
        object.SetActive(false);
        button = &object.AddComponent<ButtonPlus>();
        Engine::GameObject& glow = Engine::UI::RectTransform::CreateObject("Glow", &object.transform());
        highlight = &glow.AddComponent<Engine::UI::Image>();
        fx = &object.AddComponent<ButtonFX>();
        fx->highlights = {highlight};
        fx->pressRotation = 10.0f;
        object.SetActive(true);
    }

    float Scale() const { return button->transform().localScale().x; }

    Engine::Runtime runtime;
    ButtonPlus* button = nullptr;
    Engine::UI::Image* highlight = nullptr;
    ButtonFX* fx = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(ButtonFXTest, PressPopsUpThenSqueezesAndReleaseBringsItBack) {
    EXPECT_EQ(fx->Button(), button);
    button->OnPointerDown(pointer);
    float peak = 0.0f;
    // Twenty frames cover 0.1 s, long enough for the pop to reach its top before the squeeze takes
    // over.
    for (int i = 0; i < 20; ++i) {
        runtime.Step(Frame);
        peak = std::max(peak, Scale());
    }
    EXPECT_NEAR(peak, ButtonFX::pressPreScale, 0.02f);
    runtime.StepSeconds(0.2, Frame);
    EXPECT_NEAR(Scale(), ButtonFX::pressPostScale, 1e-3f);
    EXPECT_NEAR(button->transform().localEulerAngles().z, 10.0f, 1e-2f);

    button->OnPointerUp(pointer);
    runtime.StepSeconds(0.3, Frame);
    EXPECT_NEAR(Scale(), 1.0f, 1e-3f);
    EXPECT_NEAR(button->transform().localEulerAngles().z, 0.0f, 1e-2f);
}

TEST_F(ButtonFXTest, RefusedClickShakesSidewaysAndComesBack) {
    const Engine::Vector3 start = button->transform().localPosition();
    button->SetInteractable(false);
    button->OnPointerClick(pointer);
    float widest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        runtime.Step(Frame);
        widest = std::max(widest, std::abs(button->transform().localPosition().x - start.x));
        EXPECT_FLOAT_EQ(button->transform().localPosition().y, start.y);
    }
    EXPECT_GT(widest, 1.0f);
    // The shake may reach a quarter of the button's height of 80, which is 20 units to either
    // side.
    EXPECT_LE(widest, 80.0f * 0.25f + 1e-3f);
    runtime.StepSeconds(0.5, Frame);
    EXPECT_NEAR(button->transform().localPosition().x, start.x, 1e-3f);
}

TEST_F(ButtonFXTest, HighlightIsHiddenUntilShownThenBlinksAndFadesAway) {
    EXPECT_FALSE(highlight->enabled());
    EXPECT_EQ(highlight->color.a, 0.0f);
    // Given on a scale of 0 to 255: 51 / 255 = 0.2, the opacity at which the fade-in settles.
    fx->highlightBlinkAlpha = 51.0f;
    fx->ShowHighlight(true);
    EXPECT_TRUE(highlight->enabled());
    runtime.StepSeconds(ButtonFX::highlightFadeDuration + 0.01, Frame);
    EXPECT_NEAR(highlight->color.a, 0.2f, 0.02f);
    // Half a blink period after the low point the opacity is at its highest.
    runtime.StepSeconds(fx->highlightBlinkPeriod * 0.5, Frame);
    EXPECT_NEAR(highlight->color.a, 1.0f, 0.05f) << "blinks up to full opacity";

    fx->ShowHighlight(false);
    runtime.StepSeconds(0.5, Frame);
    EXPECT_EQ(highlight->color.a, 0.0f);
    // The image is switched off as well once it has faded out, not merely left transparent.
    EXPECT_FALSE(highlight->enabled());
}

} // namespace
