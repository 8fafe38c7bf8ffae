/*
 * Renders one rounded gradient panel offscreen, saves the frame as a PNG and probes single pixels
 * of that file. The probes cover the gradient's two ends, the four cut corners and the straight
 * part of the top edge, with a pixel far from the panel as the reference for the background.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/PixelProbe.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/Widgets/Gradient.h"
#include "ui/Widgets/RoundedRect.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using RenderTests::PixelProbe;
using RenderTests::Rgb;

/// A rounded panel with a red-to-blue gradient, drawn offscreen on the default 540 × 960 window.
TEST(WidgetsScreenshot, RoundedPanelIsDrawnWithItsGradientAndCutCorners) {
    Engine::Runtime runtime;
    Engine::SdlRendererOptions options;
    options.offscreen = true;
    std::string error;
    const auto renderer = Engine::SdlRenderer::Create(options, error);
    ASSERT_NE(renderer, nullptr) << error;

    Engine::UI::Canvas& canvas = Engine::UI::Canvas::Create("Canvas");
    Engine::GameObject& panel = Engine::UI::RectTransform::CreateObject("Panel", &canvas.transform());
    panel.GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({600.0f, 400.0f}); // 300 × 200 pixels
    auto& rounded = panel.AddComponent<Game::UI::RoundedRect>();
    rounded.SetRadius(80.0f);
    auto& gradient = panel.AddComponent<Game::UI::Gradient>();
    gradient.SetColors(Game::UI::ColorGradient::Between(Engine::Color::Red(), Engine::Color::Blue()));
    runtime.Step(0.02f);

    // An unset and an empty variable count the same: the picture then goes to the temporary folder
    // and is deleted at the end.
    const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
    const std::filesystem::path file =
        (keep != nullptr && *keep != '\0' ? std::filesystem::path(keep)
                                          : std::filesystem::temp_directory_path()) /
        "tw_screenshot_RoundedPanel.png";
    renderer->RenderFrame();
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    const PixelProbe picture(file);
    ASSERT_TRUE(picture.loaded());

    // The panel starts at x = 120 and y = 380, so this point lies well outside it.
    const Rgb background = picture.At(10.0f, 10.0f);
    // The panel is centred in 540 × 960, at (270, 480), and so spans x 120 to 420 and y 380 to
    // 580, with the top at the larger y.
    const float left = 270.0f - 150.0f;
    const float right = 270.0f + 150.0f;
    const float bottom = 480.0f - 100.0f;
    const float top = 480.0f + 100.0f;
    const Rgb leftEdge = picture.At(left + 4.0f, 480.0f);
    const Rgb rightEdge = picture.At(right - 4.0f, 480.0f);
    EXPECT_GT(leftEdge.r, 200) << leftEdge;
    EXPECT_LT(leftEdge.b, 60) << leftEdge;
    EXPECT_GT(rightEdge.b, 200) << rightEdge;
    EXPECT_LT(rightEdge.r, 60) << rightEdge;
    // The corners are cut (radius 40 pixels): the bounding box's corner shows what lies behind.
    for (const auto& [x, y] :
         {std::pair{left + 2.0f, top - 2.0f}, std::pair{right - 2.0f, top - 2.0f},
          std::pair{left + 2.0f, bottom + 2.0f}, std::pair{right - 2.0f, bottom + 2.0f}}) {
        // Each point is 38 pixels from the arc's centre on both axes, about 53.7 in all, which is
        // beyond the radius of 40.
        EXPECT_TRUE(picture.At(x, y).Near(background)) << x << ", " << y << ": " << picture.At(x, y);
    }
    // At 40 pixels from the left the arc has ended, so a point 4 pixels below the top is inside
    // the panel.
    EXPECT_FALSE(picture.At(left + 40.0f, top - 4.0f).Near(background))
        << "the top edge is drawn past the arc";
    if (keep == nullptr || *keep == '\0') {
        std::filesystem::remove(file);
    }
}

} // namespace
