/*
 * Steps a runtime by fixed frame times and compares a counting label and a floating object with
 * values worked out by hand. The counter tests start a count, advance part of its one second and
 * read both the text and the counting flag. The flyer tests add the component to an object that is
 * already placed, since its movement is measured from that place, and then sample it at quarter
 * points of the cycle.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Widgets/FlyerView.h"
#include "ui/Widgets/UiCounter.h"

#include <gtest/gtest.h>

namespace {

using Game::UI::FlyerView;
using Game::UI::UiCounter;

constexpr float Frame = 0.02f;

class UiCounterTest : public ::testing::Test {
protected:
    UiCounterTest() {
        Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Counter", &canvas.transform());
        label = &object.AddComponent<Engine::UI::Text>();
        counter = &object.AddComponent<UiCounter>();
        counter->label = *label;
        runtime.Step(Frame); // the counter has started
    }

    Engine::Runtime runtime;
    // Declared after the runtime, so it is created once the runtime exists and is ready when the
    // constructor body parents the counter to it.
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
    Engine::UI::Text* label = nullptr;
    UiCounter* counter = nullptr;
};

TEST_F(UiCounterTest, CountsUpOverOneSecondOfFrames) {
    counter->Count(10.0f, 110.0f);
    EXPECT_EQ(label->text, "10") << "the start shows at once";
    runtime.StepSeconds(0.5, Frame);
    // Half of the second has passed, so half of the distance is covered: 10 + (110 - 10) * 0.5 =
    // 60.
    EXPECT_NEAR(counter->Shown(), 60.0f, 0.01f);
    EXPECT_EQ(label->text, "60");
    EXPECT_TRUE(counter->IsCounting());
    runtime.StepSeconds(0.5, Frame);
    EXPECT_EQ(label->text, "110");
    // The text already reads 110 after one second; the flag is checked one frame later, when the
    // count has surely ended.
    runtime.Step(Frame);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(label->text, "110") << "the count stops at its end";
}

TEST_F(UiCounterTest, ANewCountReplacesTheRunningOneAndCountsDownToo) {
    counter->prefix = "<sprite name=coin> ";
    counter->Count(0.0f, 100.0f);
    runtime.StepSeconds(0.3, Frame);
    // Starts while the first count is near 30. The new one takes its own start and its own full
    // second, so half a second later it shows 40 - 20 * 0.5 = 30.
    counter->Count(40.0f, 20.0f);
    EXPECT_EQ(label->text, "<sprite name=coin> 40");
    runtime.StepSeconds(0.5, Frame);
    EXPECT_EQ(label->text, "<sprite name=coin> 30");
    runtime.StepSeconds(0.6, Frame);
    EXPECT_FALSE(counter->IsCounting());
    EXPECT_EQ(label->text, "<sprite name=coin> 20") << "a count down ends at its end, not below it";
}

TEST_F(UiCounterTest, AHiddenLabelShowsTheEndAtOnce) {
    // An inactive label gets no visible count: the end value is written within the call and no
    // counting is left running.
    label->gameObject().SetActive(false);
    counter->Count(10.0f, 110.0f);
    EXPECT_EQ(label->text, "110");
    EXPECT_FALSE(counter->IsCounting());

    label->gameObject().SetActive(true);
    counter->Count(7.0f, 7.0f);
    runtime.StepFrames(3, Frame);
    EXPECT_EQ(label->text, "7") << "equal ends keep showing the value";
}

class FlyerViewTest : public ::testing::Test {
protected:
    FlyerView& Flyer(Engine::GameObject& object) {
        auto& flyer = object.AddComponent<FlyerView>();
        flyer.amplitudes = {0.0f, 10.0f, 0.0f};
        flyer.offset = {1.0f, 2.0f, 0.0f};
        flyer.duration = 2.0f;
        return flyer;
    }

    Engine::Runtime runtime;
};

TEST_F(FlyerViewTest, FloatsAroundItsStartPlaceOnceACycle) {
    Engine::GameObject& object = Engine::GameObject::Create("Decoration");
    object.transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    Flyer(object);
    // Frames of 0.1 s: after five of them a quarter of the two-second cycle has passed.
    runtime.StepFrames(5, 0.1f);
    // At a quarter cycle the wave is at its top, so y is start 5 + amplitude 10 + offset 2 = 17.
    // The x amplitude is zero, which leaves 5 + 1 = 6.
    EXPECT_NEAR(object.transform().localPosition().y, 5.0f + 10.0f + 2.0f, 1e-3f);
    EXPECT_NEAR(object.transform().localPosition().x, 6.0f, 1e-3f);
    // Ten more frames bring the time to 1.5 s, three quarters of the cycle, where the wave is at
    // its bottom: 5 - 10 + 2 = -3.
    runtime.StepFrames(10, 0.1f);
    EXPECT_NEAR(object.transform().localPosition().y, 5.0f - 10.0f + 2.0f, 1e-3f);
}

TEST_F(FlyerViewTest, AnInterfaceElementFloatsInItsAnchoredPlace) {
    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
    Engine::GameObject& object = Engine::UI::RectTransform::CreateObject("Badge", &canvas.transform());
    auto* rect = object.GetComponent<Engine::UI::RectTransform>();
    rect->SetAnchoredPosition({100.0f, 50.0f});
    Flyer(object);
    runtime.StepFrames(5, 0.1f);
    EXPECT_NEAR(rect->anchoredPosition().x, 101.0f, 1e-3f);
    // The same sum as for a plain object, but taken from the anchored position: 50 + 10 + 2 = 62.
    EXPECT_NEAR(rect->anchoredPosition().y, 62.0f, 1e-3f);
}

TEST_F(FlyerViewTest, ACycleOfNoLengthStaysPut) {
    Engine::GameObject& object = Engine::GameObject::Create("Decoration");
    object.transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    // With a zero duration even the offset is left out: y stays 5, not 7.
    Flyer(object).duration = 0.0f;
    runtime.StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(object.transform().localPosition().y, 5.0f);
}

TEST_F(FlyerViewTest, ARandomTimeOffsetLiesWithinOneCycle) {
    // A fixed seed makes the run repeatable. The flag is set before the first step, and the
    // offset, in seconds, must then lie between 0 and the duration of 2.
    Engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) {
        auto& flyer = Flyer(Engine::GameObject::Create("Decoration"));
        flyer.addRandomTimeOffset = true;
        runtime.Step(0.1f);
        EXPECT_GE(flyer.RandomTimeOffset(), 0.0f);
        EXPECT_LE(flyer.RandomTimeOffset(), flyer.duration);
    }
}

} // namespace
