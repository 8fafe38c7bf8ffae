/*
 * Checks that an unchanged screen costs no drawing and that the window slows down without delaying
 * the next press. The first half compares pairs of hand-made render lists: SameDrawing says
 * whether two frames would look alike, and Compare sorts the difference into none, resting sprites
 * alone, or real movement. The second half runs a real scene through the offscreen renderer, whose
 * counters show which steps were drawn or skipped. The last test closes the loop by feeding the
 * renderer's last change to the pacer, which sets the length of the next step.
 */
#include "RenderTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/animation/Animator.h"
#include "engine/input/EventSystem.h"
#include "engine/render/FrameComparison.h"
#include "engine/render/IdleFramePacer.h"
#include "engine/render/RenderHook.h"
#include "engine/render/RenderPreparation.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using namespace Engine;
using namespace RenderTests;

// A 10 by 10 square with its corners listed from the lower left by way of the upper left. The
// indices split it into triangles 0-1-2 and 2-3-0, which share the diagonal.
RenderItem Quad() {
    RenderItem item;
    item.texture = "panel";
    item.vertices = {{{0, 0}, Color::White(), {0, 0}},
                     {{0, 10}, Color::White(), {0, 1}},
                     {{10, 10}, Color::White(), {1, 1}},
                     {{10, 0}, Color::White(), {1, 0}}};
    item.indices = {0, 1, 2, 2, 3, 0};
    item.bounds = Rect(0, 0, 10, 10);
    return item;
}

// A text item has no vertices here: its place comes from the bounds and its look from the text,
// size and colour, so the comparison has to look at those fields too.
RenderItem Label() {
    RenderItem item;
    item.kind = RenderItem::Kind::Text;
    item.text = "Fight!";
    item.fontSize = 30;
    item.bounds = Rect(20, 20, 60, 30);
    return item;
}

// The edits below address items by position: world[0] is a quad, ui[0] a quad and ui[1] the label.
// Changing the order here changes what they edit.
RenderList Frame() {
    RenderList frame;
    frame.screenSize = {540, 960};
    frame.world.push_back(Quad());
    frame.ui.push_back(Quad());
    frame.ui.push_back(Label());
    return frame;
}

// One change to the sample frame and whether it should leave the picture the same. The name
// becomes part of the gtest name, so it must be unique and made of letters, digits or underscores.
struct FrameEdit {
    const char* name;
    std::function<void(RenderList&)> edit;
    bool drawsTheSame;
};

class FrameComparisonTest : public ::testing::TestWithParam<FrameEdit> {};

TEST_P(FrameComparisonTest, OnlyWhatIsDrawnCounts) {
    RenderList changed = Frame();
    GetParam().edit(changed);
    // Both directions are checked, since an item missing from one list must be noticed whichever
    // list comes first.
    EXPECT_EQ(FrameComparison::SameDrawing(Frame(), changed), GetParam().drawsTheSame);
    EXPECT_EQ(FrameComparison::SameDrawing(changed, Frame()), GetParam().drawsTheSame);
}

// The moved vertex leaves the bounds alone, so comparing bounds would not be enough. The last edit
// turns 0.0 into -0.0: the two are equal under ==, yet the frames must count as different. Erring
// that way costs one extra drawing, while the other way would leave an old picture on screen.
INSTANTIATE_TEST_SUITE_P(
    Edits, FrameComparisonTest,
    ::testing::Values(
        FrameEdit{"Nothing", [](RenderList&) {}, true},
        FrameEdit{"SourceAndDepth",
                  [](RenderList& f) {
                      // Names, ids, depth and the culled count describe where items came from or
                      // how they were sorted; with the order of the list unchanged, they alter no
                      // pixel.
                      f.world[0].sourceName = "Other";
                      f.world[0].sourceId = 42;
                      f.world[0].depth = 3;
                      f.culled = 7;
                  },
                  true},
        FrameEdit{"ClearColour", [](RenderList& f) { f.clearColor = Color(0.1f, 0.2f, 0.3f); }, false},
        FrameEdit{"ScreenSize",
                  [](RenderList& f) {
                      // Width and height trade places, so a check on the number of pixels alone
                      // would miss it.
                      f.screenSize = {960, 540};
                  },
                  false},
        FrameEdit{"VertexMoved", [](RenderList& f) { f.ui[0].vertices[2].position.x = 10.5f; }, false},
        FrameEdit{"VertexColour", [](RenderList& f) { f.world[0].vertices[0].color.a = 0.5f; }, false},
        FrameEdit{"Picture", [](RenderList& f) { f.ui[0].texture = "coin"; }, false},
        FrameEdit{"Indices", [](RenderList& f) { f.ui[0].indices[5] = 1; }, false},
        FrameEdit{"Text", [](RenderList& f) { f.ui[1].text = "Fight?"; }, false},
        FrameEdit{"TextColour", [](RenderList& f) { f.ui[1].color = Color(1, 0, 0); }, false},
        FrameEdit{"TextSize", [](RenderList& f) { f.ui[1].fontSize = 31; }, false},
        FrameEdit{"TextPlace", [](RenderList& f) { f.ui[1].bounds.y = 21; }, false},
        FrameEdit{"ItemAdded", [](RenderList& f) { f.ui.push_back(Quad()); }, false},
        FrameEdit{"ItemsSwapped", [](RenderList& f) { std::swap(f.ui[0], f.ui[1]); }, false},
        FrameEdit{"NegativeZero", [](RenderList& f) { f.ui[0].vertices[0].position.x = -0.0f; }, false}),
    [](const ::testing::TestParamInfo<FrameEdit>& info) { return std::string(info.param.name); });

// Takes the item by value, so the caller's item keeps its flag and the marked copy is returned.
RenderItem Resting(RenderItem item) {
    item.resting = true;
    return item;
}

// Unlike FrameEdit, the edit gets both frames, because stopping is described by changing the
// earlier one.
struct ChangeCase {
    const char* name;
    std::function<void(RenderList& shown, RenderList& next)> edit;
    FrameChange change;
};

class FrameChangeTest : public ::testing::TestWithParam<ChangeCase> {};

/// A frame with a unit at rest on the board and a label, then the next frame edited.
TEST_P(FrameChangeTest, OnlySpritesBobbingInPlaceLeaveTheScreenStill) {
    RenderList shown = Frame();
    shown.world[0] = Resting(shown.world[0]);
    // Copied after the unit was marked, so it is resting in both frames until the edit says
    // otherwise.
    RenderList next = shown;
    GetParam().edit(shown, next);
    EXPECT_EQ(FrameComparison::Compare(shown, next), GetParam().change);
}

// RestingOnly needs an item that rests in both frames, keeps its picture, and is the sole thing
// that changed. Moving a corner from 10 to 9.5 passes; the same move with the flag off in either
// frame is Moving, as is a new texture. One real change anywhere outranks the bobbing.
INSTANTIATE_TEST_SUITE_P(
    Edits, FrameChangeTest,
    ::testing::Values(ChangeCase{"Nothing", [](RenderList&, RenderList&) {}, FrameChange::None},
                      ChangeCase{"RestingUnitBobs",
                                 [](RenderList&, RenderList& n) {
                                     // Vertex 1 is the upper left corner; lowering it from 10 to
                                     // 9.5 stands for one step of the bob, and the bounds shrink
                                     // with it.
                                     n.world[0].vertices[1].position.y = 9.5f;
                                     n.world[0].bounds.height = 9.5f;
                                 },
                                 FrameChange::RestingOnly},
                      ChangeCase{"RestingUnitChangesPicture",
                                 [](RenderList&, RenderList& n) { n.world[0].texture = "other"; },
                                 FrameChange::Moving},
                      ChangeCase{"RestingUnitFades",
                                 [](RenderList&, RenderList& n) { n.world[0].vertices[0].color.a = 0.5f; },
                                 FrameChange::RestingOnly},
                      ChangeCase{"UnitStartsWalking",
                                 [](RenderList&, RenderList& n) {
                                     // At rest in the shown frame, walking in the next.
                                     n.world[0].resting = false;
                                     n.world[0].vertices[1].position.y = 9.5f;
                                 },
                                 FrameChange::Moving},
                      ChangeCase{"UnitStopsWalking",
                                 [](RenderList& s, RenderList& n) {
                                     // The reverse case: next was copied earlier and still rests,
                                     // so the unit walks in the shown frame alone.
                                     s.world[0].resting = false;
                                     n.world[0].vertices[1].position.y = 9.5f;
                                 },
                                 FrameChange::Moving},
                      ChangeCase{"BobbingAndALabelChanging",
                                 [](RenderList&, RenderList& n) {
                                     // The unit's own change would be RestingOnly; the new label
                                     // text lifts the whole frame to Moving.
                                     n.world[0].vertices[1].position.y = 9.5f;
                                     n.ui[1].text = "Fight?";
                                 },
                                 FrameChange::Moving},
                      ChangeCase{"ItemAdded", [](RenderList&, RenderList& n) { n.ui.push_back(Quad()); },
                                 FrameChange::Moving},
                      ChangeCase{"ClearColour",
                                 [](RenderList&, RenderList& n) { n.clearColor = Color(0.1f, 0.2f, 0.3f); },
                                 FrameChange::Moving}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

/// The offscreen renderer drawing every frame of a runtime, with the interface toolkit, over a small scene
/// with a button whose colour changes while it is pressed.
class IdleFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        renderer = SdlRenderer::Create(options, error);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the
        // renderer without checking it.
        ASSERT_NE(renderer, nullptr) << error;
        // The hook takes references to the runtime and the renderer, so both must exist before it
        // and outlive it.
        hook = std::make_unique<RenderHook>(runtime, *renderer);
        MakeCamera();
        MakeTile("Tile", {0, 0, 0}, {4, 4}, "test_tile");
        canvas = &MakeCanvas("Canvas");
        // Anchored at the middle of the canvas with no offset, so a press at the centre of the
        // screen lands on the button.
        GameObject& panel = MakeRect("Button", canvas->transform(), {0.5f, 0.5f}, {0, 0}, {400, 200});
        image = &panel.AddComponent<UI::Image>();
        button = &panel.AddComponent<UI::Button>();
        button->SetTargetGraphic(image);
        // The tests recognise a handled press by this 0.2 in the button's drawn vertices.
        button->colors.pressedColor = Color(0.2f, 0.2f, 0.2f);
    }
    // Drops the hook while the runtime and renderer it refers to are still alive.
    void TearDown() override { hook.reset(); }

    void Step() { runtime.Step(1.0f / 60.0f); }

    // Declared first because the input and interface systems are built from it; members are
    // destroyed in reverse order, so it also goes last.
    Runtime runtime;
    EventSystem input{runtime};
    UI::UISystem ui{runtime, input};
    std::unique_ptr<SdlRenderer> renderer;
    std::unique_ptr<RenderHook> hook;
    // Plain pointers to components made in SetUp; the fixture does not delete them.
    UI::Canvas* canvas = nullptr;
    UI::Image* image = nullptr;
    UI::Button* button = nullptr;
};

TEST_F(IdleFrameTest, AStillScreenIsDrawnOnceAndTheFirstPressIsDrawnInTheNextFrame) {
    for (int i = 0; i < 10; ++i) {
        Step();
    }
    const int drawn = renderer->framesDrawn();
    // Taken once the scene has settled, so the later checks measure the thirty still steps and not
    // the start-up.
    const int passes = canvas->layoutPasses();
    EXPECT_LE(drawn, 3); // the scene's first frames: components start, the layout settles
    for (int i = 0; i < 30; ++i) {
        Step();
    }
    EXPECT_EQ(renderer->framesDrawn(), drawn);
    // At least thirty, not exactly, because some of the ten settling steps may have been skipped
    // as well.
    EXPECT_GE(renderer->framesSkipped(), 30);
    EXPECT_EQ(canvas->layoutPasses(), passes); // drawing the frames reused the layout

    // The press arrives between two steps. Exactly one more drawn frame, already in the pressed
    // colour, means it was not held back by the skipping.
    input.PointerDown({270, 480}); // the centre of the screen, on the button
    Step();
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    const RenderItem* drawnButton = renderer->lastFrame().FindBySource("Button");
    ASSERT_NE(drawnButton, nullptr);
    EXPECT_NEAR(drawnButton->vertices[0].color.r, 0.2f, 1e-4f);
}

TEST_F(IdleFrameTest, APictureTakenAfterSkippedFramesIsTheFrameOnScreen) {
    for (int i = 0; i < 20; ++i) {
        Step();
    }
    // A change of colour forces one new drawing, so the skipped steps that follow have a known
    // picture to preserve.
    image->color = Color(0.9f, 0.1f, 0.1f);
    Step(); // drawn
    for (int i = 0; i < 10; ++i) {
        Step(); // skipped
    }
    SDL_Surface* afterSkips = renderer->CapturePixels();
    ASSERT_NE(afterSkips, nullptr);
    // Calls Draw directly with the same list, which gives a reference picture to hold against the
    // one kept through the skips.
    renderer->Draw(renderer->lastFrame()); // what a frame drawn anyway would show
    SDL_Surface* redrawn = renderer->CapturePixels();
    ASSERT_NE(redrawn, nullptr);
    // Equal sizes must be certain before memcmp runs, since it would otherwise read past the end
    // of the smaller surface.
    ASSERT_EQ(afterSkips->h * afterSkips->pitch, redrawn->h * redrawn->pitch);
    EXPECT_EQ(std::memcmp(afterSkips->pixels, redrawn->pixels,
                          static_cast<std::size_t>(redrawn->h * redrawn->pitch)),
              0);
    // The captured surfaces belong to the caller and have to be freed here.
    SDL_FreeSurface(afterSkips);
    SDL_FreeSurface(redrawn);
}

/// The window loop's pacing on a clock the test drives: a frame at the pacer's rate after each, the pacer
/// told what the frame changed, as the game loop does.
TEST_F(IdleFrameTest, UnitsBobbingIdleTheWindowAndTheFirstPressIsHandledInTheFrameItWakes) {
    SpriteRenderer& unit = MakeSprite("Unit", {0, 0, 0}, {1, 2}, "test_unit");
    auto controller = std::make_shared<AnimatorController>();
    // The unit starts in this state without a call to Play. Its bob is reported as RestingOnly,
    // while the Walk clip below is reported as Moving.
    controller->AddState(
        "Idle", std::make_shared<AnimationClip>(AnimationClip{"Idle", 1.0f, true, ClipMotion::IdleBob, {}}));
    controller->AddState(
        "Walk", std::make_shared<AnimationClip>(AnimationClip{"Walk", 0.5f, true, ClipMotion::Walk, {}}));
    Animator& animator = unit.gameObject().AddComponent<Animator>();
    animator.SetController(controller);

    IdleFramePacer pacer;
    double now = 0.0;
    // The order matters: the pacer first hears what the previous frame changed, then sets the
    // wait, and the step runs for just that time. At the full rate that is 1/60 of a second; when
    // idle it is one idle interval. Inside the lambda, input is the flag and hides the fixture's
    // event system.
    const auto frame = [&](bool input) {
        pacer.Observe(now, input, renderer->lastChange());
        const double seconds = 1.0 / pacer.FramesPerSecond(60, now);
        now += seconds;
        runtime.Step(static_cast<float>(seconds));
    };
    // Ninety frames at 60 a second last 1.5 seconds, and longer once the pacer stretches the
    // waits.
    for (int i = 0; i < 90; ++i) {
        frame(false);
    }
    EXPECT_EQ(renderer->lastChange(), FrameChange::RestingOnly); // the unit still bobs, drawn every frame
    // Fatal, because the rest of the test means nothing unless the press really finds the window
    // idle.
    ASSERT_TRUE(pacer.IsIdle(now));
    EXPECT_EQ(pacer.FramesPerSecond(60, now), IdleFramePacer::IdleFramesPerSecond);

    // The press comes a third into an idle frame's wait; the wait ends with it and the frame runs at once.
    const int drawn = renderer->framesDrawn();
    const double pressedAt = now + 1.0 / (3.0 * IdleFramePacer::IdleFramesPerSecond);
    input.PointerDown({270, 480});
    // Stepped directly rather than through frame(), since the press cuts the wait short: the step
    // covers the third that has passed, not the full idle interval.
    runtime.Step(static_cast<float>(pressedAt - now));
    now = pressedAt;
    EXPECT_EQ(renderer->framesDrawn(), drawn + 1);
    const RenderItem* drawnButton = renderer->lastFrame().FindBySource("Button");
    ASSERT_NE(drawnButton, nullptr);
    EXPECT_NEAR(drawnButton->vertices[0].color.r, 0.2f, 1e-4f);
    // Now the pacer learns of the input, and the window is back at 60 frames a second.
    frame(true);
    EXPECT_FALSE(pacer.IsIdle(now));
    EXPECT_EQ(pacer.FramesPerSecond(60, now), 60);

    // The press is over before the walk is tested, so a held button can't be what keeps the window
    // awake.
    input.PointerUp({270, 480});
    animator.Play("Walk"); // the unit walks off: the window keeps the full rate without any input
    // At the full rate, 180 frames last three seconds, twice the span that was enough to go idle
    // above. Movement alone must hold the rate.
    for (int i = 0; i < 180; ++i) {
        frame(false);
    }
    EXPECT_EQ(renderer->lastChange(), FrameChange::Moving);
    EXPECT_FALSE(pacer.IsIdle(now));
}

} // namespace
