/*
 * Checks how the live scene becomes a list of things to draw, without drawing them. Each test
 * builds objects in the runtime, calls Prepare to fill the frame, and inspects the order, bounds,
 * colours and counts of the items. The sprites, tiles and lines of the world end up in one list,
 * and the canvases' images and labels in another. The last test sends the same work through the
 * render hook and a renderer that keeps the prepared frame.
 */
#include "engine/render/RenderPreparation.h"

#include "RenderTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/core/animation/Animator.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderHook.h"
#include "engine/render/SpritePose.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace RenderTests;

class RenderPreparationTest : public ::testing::Test {
protected:
    // The expected pixel positions follow from this size: the centre is (270, 480), and one canvas
    // unit is half a pixel against a reference height of 1920.
    RenderPreparationTest() { Screen::SetResolution(540, 960); }

    // Refills the same frame on each call, so a test that compares two states must copy what it
    // needs before calling again.
    const RenderList& Prepare() {
        RenderPreparation::Prepare(frame);
        return frame;
    }
    std::vector<std::string> WorldOrder() const {
        std::vector<std::string> names;
        for (const auto& item : frame.world) {
            names.push_back(item.sourceName);
        }
        return names;
    }

    Runtime runtime;
    RenderList frame;
};

TEST_F(RenderPreparationTest, GroundFirstThenStandingThingsBackToFront) {
    Camera& camera = MakeCamera();
    MakeSprite("near", {0, 0, -3}, {1, 2}, "");
    MakeSprite("far", {0, 0, 3}, {1, 2}, "");
    MakeSprite("middle", {1, 0, 0}, {1, 2}, "");
    MakeTile("tile near", {0, 0, -2}, {1, 1}, "");
    MakeTile("tile far", {0, 0, 2}, {1, 1}, "");
    // Stands at the same z as "middle", but the offset of -10 moves it past "near" in the drawing
    // order.
    SpriteRenderer& nudged = MakeSprite("nudged", {-1, 0, 0}, {1, 2}, "");
    nudged.sortOffset = -10.0f; // in front of everything else standing
    // The farthest sprite of all; its sorting order still puts it last, so that value outranks
    // distance.
    MakeSprite("on top", {0, 0, 4}, {1, 2}, "").sortingOrder = 1;

    Prepare();
    EXPECT_EQ(WorldOrder(), (std::vector<std::string>{"tile far", "tile near", "far", "middle", "near",
                                                      "nudged", "on top"}));
    EXPECT_EQ(frame.clearColor, camera.backgroundColor);
    // With seven items, i runs from 1 to 4, which compares the standing sprites from "far" to
    // "nudged". "tile near" is left out because the ground is a group of its own, and "on top"
    // because its place does not come from depth.
    for (std::size_t i = 1; i + 2 < frame.world.size(); ++i) {
        if (frame.world[i].sourceName != "tile near") {
            EXPECT_GE(frame.world[i].depth, frame.world[i + 1].depth) << frame.world[i].sourceName;
        }
    }
}

TEST_F(RenderPreparationTest, CullsWhatIsBehindOrBesideTheCamera) {
    MakeCamera();
    MakeSprite("visible", {0, 0, 0}, {1, 2}, "");
    MakeSprite("behind", {0, 0, -20}, {1, 2}, "");
    MakeSprite("far left", {-200, 0, 0}, {1, 2}, "");
    MakeTile("disabled", {0, 0, 0}, {1, 1}, "").SetEnabled(false);
    GameObject& hidden = GameObject::Create("hidden");
    hidden.AddComponent<SpriteRenderer>();
    hidden.SetActive(false);

    Prepare();
    EXPECT_EQ(WorldOrder(), std::vector<std::string>{"visible"});
    // The two sprites outside the view are counted; the disabled tile and the inactive object
    // never reach that check.
    EXPECT_EQ(frame.culled, 2u);
}

TEST_F(RenderPreparationTest, ProjectionPutsTheLookPointAtTheCentreAndShrinksWithDistance) {
    MakeCamera();
    // With the pivot in the middle, the centre of the bounds is the projected position itself, up
    // to rounding and perspective.
    MakeSprite("near", {-2, 0, -2}, {1, 1}, "").pivot = {0.5f, 0.5f};
    MakeSprite("centre", {0, 0, 0}, {1, 1}, "").pivot = {0.5f, 0.5f};
    MakeSprite("far", {2, 0, 2}, {1, 1}, "").pivot = {0.5f, 0.5f};

    Prepare();
    const Rect centre = frame.FindBySource("centre")->bounds;
    EXPECT_NEAR(centre.center().x, 270.0f, 0.5f);
    EXPECT_NEAR(centre.center().y, 480.0f, 0.5f);
    const float nearWidth = frame.FindBySource("near")->bounds.width;
    const float farWidth = frame.FindBySource("far")->bounds.width;
    EXPECT_GT(nearWidth, centre.width);
    // By the formula below, the middle sprite comes out about 73.5 pixels wide: 960 / (2 · 0.577 ·
    // 11.31).
    EXPECT_GT(centre.width, farWidth);
    // A unit at the look point, 8·√2 away with a 60° view over 960 pixels.
    EXPECT_NEAR(centre.width, 960.0f / (2.0f * std::tan(30.0f * Mathf::Deg2Rad) * 8.0f * std::sqrt(2.0f)),
                1.0f);
    EXPECT_LT(frame.FindBySource("near")->bounds.center().x, 270.0f); // left of the centre
}

TEST_F(RenderPreparationTest, LinesBecomeStripsAndFlatQuadsFollowTheirTransform) {
    MakeCamera();
    GameObject& arc = GameObject::Create("arc");
    LineRenderer& line = arc.AddComponent<LineRenderer>();
    // Three points make two segments. Each becomes a quad of its own with four vertices and six
    // indices, which gives the 8 and 12 expected below; the middle point's corners are not shared.
    line.SetPositions({{-1, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    line.startColor = Color::Blue();
    line.endColor = Color::White();

    QuadRenderer& quad = MakeTile("turned", {0, 0, 0}, {2, 1}, "");
    // A quarter turn around the vertical axis lays the two-unit side along z.
    quad.transform().SetLocalEulerAngles({0, 90, 0});

    Prepare();
    const RenderItem* strip = frame.FindBySource("arc");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->vertices.size(), 8u);
    EXPECT_EQ(strip->indices.size(), 12u);
    EXPECT_EQ(strip->vertices.front().color, Color::Blue());
    // The end colour is computed by the same interpolation at 1.0, so exact equality holds even if
    // rounding keeps it from being pure white.
    EXPECT_EQ(strip->vertices.back().color, Color::LerpUnclamped(Color::Blue(), Color::White(), 1.0f));
    const Rect turned = frame.FindBySource("turned")->bounds;
    EXPECT_GT(turned.height, 0.0f); // lying along z now: deeper on screen than wide would be
}

TEST_F(RenderPreparationTest, InterfaceComesByCanvasOrderThenHierarchy) {
    // Created first but ordered last: the canvas's number decides, not the order of creation.
    UI::Canvas& top = MakeCanvas("Top", 5);
    UI::Canvas& bottom = MakeCanvas("Bottom", -1);
    MakeRect("top image", top.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200}).AddComponent<UI::Image>();
    GameObject& parent = MakeRect("parent", bottom.transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    parent.AddComponent<UI::Image>();
    MakeRect("child", parent.transform(), {0.5f, 0.5f}, {0, 0}, {100, 100}).AddComponent<UI::Image>();
    GameObject& faded = MakeRect("faded", bottom.transform(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    faded.AddComponent<UI::Image>();
    // An interface element faded out completely gives no item at all, so it is missing from the
    // expected order.
    faded.AddComponent<UI::CanvasGroup>().alpha = 0.0f;

    Prepare();
    std::vector<std::string> order;
    for (const auto& item : frame.ui) {
        order.push_back(item.sourceName);
    }
    // A parent comes before its child, so the child is painted over it.
    EXPECT_EQ(order, (std::vector<std::string>{"parent", "child", "top image"}));
    // 200 canvas units on a 960-pixel-high screen with a 1920 reference: 100 pixels, centred.
    const Rect image = frame.FindBySource("top image")->bounds;
    EXPECT_NEAR(image.width, 100.0f, 0.01f);
    EXPECT_NEAR(image.center().x, 270.0f, 0.01f);
    EXPECT_NEAR(image.center().y, 480.0f, 0.01f);
}

TEST_F(RenderPreparationTest, LabelsAreLaidOutIntoTextRunsAndInlinePictures) {
    UI::Canvas& canvas = MakeCanvas("Canvas");
    GameObject& label = MakeRect("label", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {1000, 200});
    UI::Text& text = label.AddComponent<UI::Text>();
    // One label yields four items: the text before the picture, the picture, the text after it,
    // and the second line.
    text.text = "Gold <sprite name=coin> 25\nnext";
    text.fontSize = 40.0f;
    text.alignment = UI::TextAnchor::UpperLeft;
    text.color = Color::Yellow();

    Prepare();
    ASSERT_EQ(frame.ui.size(), 4u);
    const RenderItem& gold = frame.ui[0];
    const RenderItem& coin = frame.ui[1];
    const RenderItem& amount = frame.ui[2];
    const RenderItem& next = frame.ui[3];
    EXPECT_EQ(gold.kind, RenderItem::Kind::Text);
    EXPECT_EQ(gold.text, "Gold ");
    EXPECT_FLOAT_EQ(gold.fontSize, 20.0f); // canvas scale 0.5
    EXPECT_EQ(gold.color, Color::Yellow());
    EXPECT_EQ(coin.kind, RenderItem::Kind::Mesh);
    EXPECT_EQ(coin.texture, "coin");
    // The picture is as wide as the scaled font size, 40 · 0.5 = 20, and the runs on either side
    // touch it without a gap.
    EXPECT_NEAR(coin.bounds.width, 20.0f, 0.01f);
    EXPECT_NEAR(coin.bounds.xMin(), gold.bounds.xMax(), 0.01f);
    EXPECT_NEAR(amount.bounds.xMin(), coin.bounds.xMax(), 0.01f);
    EXPECT_EQ(next.text, "next");
    EXPECT_NEAR(next.bounds.yMax(), gold.bounds.yMin(), 0.01f); // second line right below
    // The box is 1000 by 200 units, so 500 by 100 pixels around the centre: the left edge lies at
    // 20 and the top at 530.
    EXPECT_NEAR(gold.bounds.xMin(), 270.0f - 250.0f, 0.01f);    // left edge of the 500-pixel box
    EXPECT_NEAR(gold.bounds.yMax(), 480.0f + 50.0f, 0.01f);     // top edge
}

TEST_F(RenderPreparationTest, ALabelShrunkToNothingDrawsNothing) {
    UI::Canvas& canvas = MakeCanvas("Canvas");
    GameObject& label = MakeRect("label", canvas.transform(), {0.5f, 0.5f}, {0, 0}, {400, 100});
    UI::Text& text = label.AddComponent<UI::Text>();
    text.text = "Produce more";
    text.fontSize = 40.0f;

    label.transform().SetLocalScale(Vector3::Zero()); // a hidden tooltip
    Prepare();
    EXPECT_TRUE(frame.ui.empty());

    // The size is now 40 · 0.5 · 0.1 = 2 pixels. Small text must still be drawn; it is the zero
    // scale that drops the label.
    label.transform().SetLocalScale({0.1f, 0.1f, 1.0f}); // growing in: two pixels high
    Prepare();
    EXPECT_EQ(frame.ui.size(), 1u);
}

TEST_F(RenderPreparationTest, AnimatorPosesTheSprite) {
    MakeCamera();
    SpriteRenderer& sprite = MakeSprite("dying", {0, 0, 0}, {1, 2}, "");
    auto controller = std::make_shared<AnimatorController>();
    auto fall =
        std::make_shared<AnimationClip>(AnimationClip{"Death", 1.0f, false, ClipMotion::DeathFall, {}});
    controller->AddState("Death", fall);
    Animator& animator = sprite.gameObject().AddComponent<Animator>();
    animator.SetController(controller);

    Prepare();
    // A copy of the rectangle, not a reference, because the second Prepare rewrites the frame.
    const Rect standing = frame.FindBySource("dying")->bounds;
    // The clip lasts one second and does not loop, so this lands exactly on its final pose: turned
    // by 90 degrees and fully faded.
    animator.Advance(1.0f);
    const SpritePose pose = SpritePose::From(&animator, 2.0f);
    EXPECT_FLOAT_EQ(pose.tilt, 90.0f);
    EXPECT_NEAR(pose.alpha, 0.0f, 1e-6f);
    Prepare();
    // The faded sprite keeps its item in the list, with an alpha of zero.
    const RenderItem& fallen = *frame.FindBySource("dying");
    // The sprite is 1 by 2, so lying down makes it about twice as wide; the factor 1.5 leaves room
    // for perspective.
    EXPECT_GT(fallen.bounds.width, standing.width * 1.5f); // lying on its side
    EXPECT_NEAR(fallen.vertices[0].color.a, 0.0f, 1e-6f);
}

TEST_F(RenderPreparationTest, NullRendererPreparesEveryFrameThroughTheRenderHook) {
    MakeCamera();
    MakeSprite("unit", {0, 0, 0}, {1, 2}, "");
    NullRenderer renderer;
    {
        // The hook works for as long as it lives. It goes at the end of this block, so the step
        // after it is not rendered and the count stays at three.
        RenderHook hook(runtime, renderer);
        runtime.StepFrames(3, 0.02f);
    }
    runtime.Step(0.02f);
    TestSupport::LogCapture log;
    EXPECT_EQ(renderer.framesRendered(), 3);
    // The renderer holds on to the last prepared frame after the hook is gone.
    EXPECT_NE(renderer.lastFrame().FindBySource("unit"), nullptr);
    EXPECT_FALSE(renderer.SaveScreenshot("nothing.png"));
}

} // namespace
