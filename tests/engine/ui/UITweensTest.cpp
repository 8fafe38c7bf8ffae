/*
 * Runs a position tween and a fade side by side over stepped frames, then kills one by its target
 * to show that the other still finishes.
 */
#include "engine/ui/UITweens.h"

#include "UiFixture.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

namespace UiTests {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;

class UITweensTest : public UiFixture {
protected:
    // The tween manager is a shared instance, so tweens left over from an earlier test are dropped
    // first.
    UITweensTest() { Engine::TweenManager::Instance().Clear(); }
};

TEST_F(UITweensTest, AnchoredPositionAndFadesMoveOverFramesAndStopWithTheirTarget) {
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
    RectTransform& rect = MakeRect("Panel", canvas.transform(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {10, 10});
    auto& group = rect.gameObject().AddComponent<Engine::UI::CanvasGroup>();
    Engine::UI::DOAnchorPos(rect, {100, 0}, 1.0f).SetEase(Engine::Ease::Linear);
    Engine::UI::DOFade(group, 0.0f, 1.0f).SetEase(Engine::Ease::Linear);
    // Half a second of a one-second linear tween, so both values are halfway.
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(rect.anchoredPosition().x, 50.0f, 1.0f);
    EXPECT_NEAR(group.alpha, 0.5f, 0.01f);

    // The fade belongs to the group, not to the rectangle, so one tween is killed.
    EXPECT_EQ(Engine::Tween::Kill(&rect), 1);
    const float stopped = rect.anchoredPosition().x;
    runtime.StepFrames(10, 0.1f);
    EXPECT_EQ(rect.anchoredPosition().x, stopped);
    EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

} // namespace
} // namespace UiTests
