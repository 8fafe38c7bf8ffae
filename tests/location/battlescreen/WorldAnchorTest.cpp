/*
 * Checks how a canvas label follows a point in the world and how it scales with distance, on an
 * engine runtime without any battle. Tests place the target, step a frame and compare the label's
 * transform with the camera's own projection or a worked number. Setting an anchor switches the
 * component on and having none switches it off, so the target must be set before a step can move
 * the label. The last test stands apart and reads picture sizes from SVG text.
 */
#include "ui/Widgets/WorldAnchor.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "location/battlescreen/SpriteNaturalSize.h"
#include "support/LogCapture.h"
#include "ui/Widgets/WorldAnchorScaleEffect.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

namespace BattleScreenTest {
namespace {

using Engine::Vector3;
using Game::UI::WorldAnchor;
using Game::UI::WorldAnchorScaleEffect;

/// A camera at the origin looking along +z over a screen canvas with one anchored label.
class WorldAnchorTest : public ::testing::Test {
protected:
    WorldAnchorTest() {
        Engine::GameObject& cameraObject = Engine::GameObject::Create("Main Camera");
        camera = &cameraObject.AddComponent<Engine::Camera>();
        // No test hands the anchor a camera; it has to find this one by itself, so the camera
        // carries the main camera's tag.
        camera->tag = Engine::Camera::MainCameraTag;
        canvas = &Engine::UI::Canvas::Create("Canvas");
        label = &Engine::UI::RectTransform::CreateObject("Label", &canvas->transform());
        label->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({200, 80});
        anchor = &label->AddComponent<WorldAnchor>();
        target = &Engine::GameObject::Create("Target").transform();
    }

    // Declared first, so the runtime exists before the constructor body creates any object and is
    // destroyed after the other members.
    Engine::Runtime runtime;
    TestSupport::LogCapture log;
    Engine::Camera* camera = nullptr;
    Engine::UI::Canvas* canvas = nullptr;
    Engine::GameObject* label = nullptr;
    WorldAnchor* anchor = nullptr;
    Engine::Transform* target = nullptr;
};

// Covers two ways of having no anchor: none was ever set, which is noticed on the first step, and
// a null set later, which disables the component at once without a step.
TEST_F(WorldAnchorTest, WithoutAnAnchorItDisablesItselfAndStaysWhereItWas) {
    const Vector3 before = label->transform().position();
    runtime.Step(0.02f);
    EXPECT_FALSE(anchor->enabled());
    EXPECT_EQ(label->transform().position(), before);

    anchor->SetAnchor(target);
    EXPECT_TRUE(anchor->enabled());
    anchor->SetAnchor(nullptr);
    EXPECT_FALSE(anchor->enabled());
}

TEST_F(WorldAnchorTest, FollowsTheProjectedAnchorMovedByTheCanvasOffset) {
    target->SetPosition({1.0f, 2.0f, 10.0f});
    anchor->SetAnchorOffset({0.0f, 1.0f, 0.0f});
    anchor->SetCanvasOffset({0.0f, 40.0f, 0.0f});
    anchor->SetAnchor(target);
    runtime.Step(0.02f);
    EXPECT_EQ(anchor->Camera(), camera);
    // The anchor offset is added in world space before projecting: (1, 2, 10) + (0, 1, 0) = (1, 3,
    // 10). The canvas offset is added afterwards, on the screen.
    const Vector3 screen = camera->WorldToScreenPoint({1.0f, 3.0f, 10.0f});
    // The offset is in canvas units: 40 of a 1920-high reference canvas on a 960-pixel screen.
    const float offset = 40.0f * canvas->scaleFactor();
    EXPECT_NEAR(label->transform().position().x, screen.x, 1e-3f);
    EXPECT_NEAR(label->transform().position().y, screen.y + offset, 1e-3f);

    // The anchor offset stays in force after the target moves, so the point to project is (-2, 1,
    // 8).
    target->SetPosition({-2.0f, 0.0f, 8.0f});
    runtime.Step(0.02f);
    EXPECT_NEAR(label->transform().position().x, camera->WorldToScreenPoint({-2.0f, 1.0f, 8.0f}).x, 1e-3f);
}

TEST_F(WorldAnchorTest, OnlyOverlayCanvasesAreSupported) {
    anchor->SetAnchor(target);
    runtime.Step(0.02f);
    // The mode changes after a normal frame, and UpdatePosition is then called directly, so the
    // exception arises inside the try block and not during a runtime step.
    canvas->renderMode = Engine::UI::RenderMode::WorldSpace;
    try {
        anchor->UpdatePosition();
        FAIL() << "expected a failure";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Render mode WorldSpace not implemented");
    }
}

TEST_F(WorldAnchorTest, ScaleShrinksWithDistanceAndAngle) {
    auto& effect = label->AddComponent<WorldAnchorScaleEffect>();
    effect.scaleFactor = 20.0f;
    // Runs before an anchor is set: the distance comes back as 0 and an error is logged, with no
    // exception.
    EXPECT_FLOAT_EQ(effect.GetDistanceToAnchor(), 0.0f);
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.back().type, Engine::LogType::Error);
    EXPECT_EQ(log.entries.back().tag, "UI");
    EXPECT_EQ(log.entries.back().message, "Anchor or camera not assigned!");

    struct Case {
        Vector3 at;
        float scale;
    };
    // The scale is cos α times scaleFactor divided by the distance. Straight ahead the cosine is
    // 1, giving 20/10 = 2 and 20/40 = 0.5; the last case gives 0.8 * 20/5 = 3.2, so values above 1
    // are not cut off.
    const Case cases[] = {
        {{0.0f, 0.0f, 10.0f}, 2.0f},
        {{0.0f, 0.0f, 40.0f}, 0.5f},
        {{3.0f, 0.0f, 4.0f}, 0.8f * 20.0f / 5.0f}, // cos α = 4/5 at a distance of 5
    };
    anchor->SetAnchor(target);
    for (const Case& c : cases) {
        target->SetPosition(c.at);
        runtime.Step(0.02f);
        EXPECT_NEAR(label->transform().localScale().x, c.scale, 1e-4f);
        EXPECT_NEAR(effect.GetDistanceToAnchor(), c.at.Magnitude(), 1e-4f);
    }
}

TEST(SpriteNaturalSizeTest, ReadsTheSizeOfTheRootElement) {
    struct Case {
        const char* svg;
        std::optional<Engine::Vector2> size;
    };
    // The size must come from the root element's own attributes, in either order. `stroke-width`
    // must not pass for `width`, a child's size is not borrowed when the root has none, and one
    // unreadable number voids the whole size even if the other is valid.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="48.5"><rect stroke-width="3"/></svg>)",
         Engine::Vector2{96.0f, 48.5f}},
        {R"(<?xml version="1.0"?><svg stroke-width="2" height="10" width="20">)",
         Engine::Vector2{20.0f, 10.0f}},
        {R"(<svg viewBox="0 0 10 10"><rect width="4" height="4"/></svg>)", std::nullopt},
        {R"(<svg width="abc" height="4">)", std::nullopt},
        {"no picture", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        const std::optional<Engine::Vector2> size =
            Game::Location::BattleScreen::SpriteNaturalSize::Parse(c.svg);
        // Stops a mismatch here, so inside the branch below the expected size is known to hold a
        // value as well.
        ASSERT_EQ(size.has_value(), c.size.has_value());
        if (size) {
            EXPECT_FLOAT_EQ(size->x, c.size->x);
            EXPECT_FLOAT_EQ(size->y, c.size->y);
        }
    }
}

} // namespace
} // namespace BattleScreenTest
