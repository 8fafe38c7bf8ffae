/*
 * Checks the renderer by its finished pixels: a scene is drawn offscreen, saved as a PNG, read
 * back and compared with expected colours. The fixture creates the renderer and picks the file,
 * BuildScene fills the world, and Shoot advances the runtime, draws and loads the picture. Tests
 * find where to look through the render list of the last frame, whose positions are used directly
 * as picture coordinates. Failures are covered as well, by counting the errors that reach the log.
 */
#include "PixelProbe.h"
#include "RenderTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/render/SdlRenderer.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Engine;
using namespace RenderTests;

// The camera background scaled to bytes: 0.1 * 255 = 25.5 gives 26, and 0.12 * 255 = 30.6 gives
// 31. It has to follow the colour passed in BuildScene.
const Rgb Background{26, 26, 31};
const Rgb TileGreen{52, 176, 76};
const Rgb UnitRed{208, 48, 42};
// The panel's tint scaled the same way: 0.15, 0.25 and 0.7 become 38, 64 and 179.
const Rgb PanelBlue{38, 64, 179};
const Rgb CoinYellow{255, 216, 58};

/// Renders the small test scene offscreen, saves it as PNG and reads the file back.
class ScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlRendererOptions options;
        options.offscreen = true;
        std::string error;
        renderer = SdlRenderer::Create(options, error);
        // A fatal failure here leaves SetUp, and the test body does not run without a renderer.
        ASSERT_NE(renderer, nullptr) << error;
        // TW_KEEP_SCREENSHOTS=<folder> keeps the pictures for a look.
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        // An unset variable yields null, so that is tested before the first character is read; an
        // empty value counts as unset.
        keep_ = keep != nullptr && *keep != '\0';
        // The running test's name is part of the file name, so tests of this fixture do not
        // overwrite each other's pictures.
        file = (keep_ ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) /
               ("tw_screenshot_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".png");
    }
    void TearDown() override {
        if (!keep_) {
            // Removing a file that was never written only returns false, so tests that save
            // nothing here pass through as well.
            std::filesystem::remove(file);
        }
    }

    void BuildScene() {
        MakeCamera(Color(0.1f, 0.1f, 0.12f));
        MakeTile("Tile", {0, 0, 0}, {4, 4}, "test_tile");
        MakeSprite("Unit", {1, 0, 0}, {1.5f, 2.0f}, "test_unit");
        UI::Canvas& canvas = MakeCanvas("Canvas");
        // Anchored to the middle of the bottom edge with its centre 250 units up and 300 units
        // tall, the panel spans 100 to 400 units above that edge.
        GameObject& panel = MakeRect("Panel", canvas.transform(), {0.5f, 0.0f}, {0, 250}, {1000, 300});
        UI::Image& image = panel.AddComponent<UI::Image>();
        image.sprite = "test_panel";
        image.color = Color(0.15f, 0.25f, 0.7f);
        GameObject& label = MakeRect("Label", panel.transform(), {0.5f, 0.5f}, {0, 0}, {1000, 300});
        UI::Text& text = label.AddComponent<UI::Text>();
        // The tag puts a picture inside the line, which the scene test expects to find as an item
        // of its own between the pieces of text.
        text.text = "Coins <sprite name=test_coin> 25";
        text.fontSize = 80.0f;
        text.alignment = UI::TextAnchor::MiddleCenter;
    }

    /// Renders one frame and reads its picture back from the PNG file.
    std::unique_ptr<PixelProbe> Shoot() {
        runtime.Step(0.02f);
        renderer->RenderFrame();
        // EXPECT is used because the ASSERT macros need a function returning void. A caller that
        // needs the picture checks loaded() itself.
        EXPECT_TRUE(renderer->SaveScreenshot(file));
        return std::make_unique<PixelProbe>(file);
    }

    Runtime runtime;
    // Declared after the runtime and therefore destroyed before it.
    std::unique_ptr<SdlRenderer> renderer;
    std::filesystem::path file;
    bool keep_ = false;
};

TEST_F(ScreenshotTest, EveryElementOfTheSceneShowsInItsColour) {
    BuildScene();
    const auto picture = Shoot();
    ASSERT_TRUE(picture->loaded());
    ASSERT_EQ(picture->width(), 540);
    ASSERT_EQ(picture->height(), 960);
    const RenderList& frame = renderer->lastFrame();

    std::set<int> colours;
    for (int y = 0; y < 960; y += 16) {
        for (int x = 0; x < 540; x += 16) {
            const Rgb c = picture->At(static_cast<float>(x), static_cast<float>(y));
            // Packs the three channels into one integer, so the set counts distinct colours over a
            // grid of 34 by 60 samples.
            colours.insert((c.r << 16) | (c.g << 8) | c.b);
        }
    }
    EXPECT_GT(colours.size(), 4u) << "the picture is blank";
    EXPECT_TRUE(picture->At(5, 955).Near(Background)) << picture->At(5, 955);

    // The tile, well inside its near-left corner where nothing stands on it.
    const RenderItem* tile = frame.FindBySource("Tile");
    ASSERT_NE(tile, nullptr);
    Vector2 centre;
    for (const auto& v : tile->vertices) {
        // The weight of a quarter makes this the average of the corners, which holds for a quad of
        // exactly four vertices.
        centre += v.position * 0.25f;
    }
    // Goes 70% of the way from the centre to the first vertex: with the centre at (100, 50) and
    // the vertex at (0, 0) the sample is at (30, 15).
    const Vector2 corner = centre + (tile->vertices[0].position - centre) * 0.7f;
    EXPECT_TRUE(picture->At(corner.x, corner.y).Near(TileGreen)) << picture->At(corner.x, corner.y);

    const Vector2 unit = frame.FindBySource("Unit")->bounds.center();
    EXPECT_TRUE(picture->At(unit.x, unit.y).Near(UnitRed)) << picture->At(unit.x, unit.y);

    const Rect panel = frame.FindBySource("Panel")->bounds;
    // Sampled near the corner because the label's glyphs and coin lie around the middle of the
    // panel.
    EXPECT_TRUE(picture->At(panel.x + 10, panel.y + 10).Near(PanelBlue))
        << picture->At(panel.x + 10, panel.y + 10);

    const RenderItem* coin = nullptr;
    Rect words;
    for (const auto& item : frame.ui) {
        if (item.texture == "test_coin") {
            coin = &item;
        } else if (item.kind == RenderItem::Kind::Text && item.text == "Coins ") {
            words = item.bounds;
        }
    }
    ASSERT_NE(coin, nullptr);
    const Vector2 coinCentre = coin->bounds.center();
    EXPECT_TRUE(picture->At(coinCentre.x, coinCentre.y).Near(CoinYellow))
        << picture->At(coinCentre.x, coinCentre.y);
    const int white = picture->Count(words.xMin(), words.yMin(), words.xMax(), words.yMax(),
                                     [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; });
    EXPECT_GT(white, 50) << "no glyphs in the label";
    EXPECT_GT(words.width, 40.0f); // measured by the font, not estimated
}

TEST_F(ScreenshotTest, MissingPictureShowsThePlaceholderAndIsReportedOnce) {
    TestSupport::LogCapture log;
    MakeCamera();
    SpriteRenderer& lost = MakeSprite("Lost", {0, 0, 0}, {3, 3}, "no_such_picture");
    lost.pivot = {0.5f, 0.5f};
    // The first of two frames with the same missing picture; the single error expected at the end
    // shows that the second frame does not report it again.
    Shoot();
    const auto picture = Shoot();
    const Rect bounds = renderer->lastFrame().FindBySource("Lost")->bounds;
    const int magenta =
        picture->Count(bounds.xMin() + 2, bounds.yMin() + 2, bounds.xMax() - 2, bounds.yMax() - 2, [](Rgb c) {
            return c.Near({255, 0, 255}, 30);
        });
    const int black =
        picture->Count(bounds.xMin() + 2, bounds.yMin() + 2, bounds.xMax() - 2, bounds.yMax() - 2, [](Rgb c) {
            return c.Near({0, 0, 0}, 30);
        });
    EXPECT_GT(magenta, 100);
    EXPECT_GT(black, 100);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

TEST_F(ScreenshotTest, ScreenshotToAFolderThatDoesNotExistFailsWithAMessage) {
    TestSupport::LogCapture log;
    MakeCamera();
    runtime.Step(0.02f);
    renderer->RenderFrame();
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Count(LogType::Error), 1u);
}

} // namespace
