// Render preparation of a busy battle frame: 300 world sprites standing on 64 ground tiles, and 200
// interface elements (images and labels with inline pictures) on two canvases.
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderPreparation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine;

// Builds a fixed scene of ground tiles, standing sprites and two canvases, then times only the
// step that turns it into a render list; nothing is drawn. Objects are created without naming a
// runtime, so the benchmark makes the Runtime before it calls BuildScene. One frame is stepped
// before the timed loop, and the same list is then passed to each preparation.
void BuildScene(int sprites, int uiElements) {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    // Twelve up and twelve back, looking at the origin, gives a view 45 degrees downwards.
    cameraObject.transform().SetPosition({0.0f, 12.0f, -12.0f});
    cameraObject.transform().LookAt(Vector3::Zero());
    cameraObject.AddComponent<Camera>().tag = Camera::MainCameraTag;

    // Eight by eight tiles centred on the origin: tile 10 stands at x = -1.5, z = -2.5.
    for (int i = 0; i < 64; ++i) {
        GameObject& tile = GameObject::Create("Tile");
        tile.transform().SetPosition(
            {static_cast<float>(i % 8) - 3.5f, 0.0f, static_cast<float>(i / 8) - 3.5f});
        tile.AddComponent<QuadRenderer>().sprite = "tile";
    }
    // Rows of twenty, 0.8 apart: sprite 45 stands at x = -4, z = -4.4. Two sprite names alternate,
    // so neighbours in a row differ.
    for (int i = 0; i < sprites; ++i) {
        GameObject& unit = GameObject::Create("Unit");
        unit.transform().SetPosition(
            {static_cast<float>(i % 20) * 0.8f - 8.0f, 0.0f, static_cast<float>(i / 20) * 0.8f - 6.0f});
        SpriteRenderer& sprite = unit.AddComponent<SpriteRenderer>();
        sprite.sprite = i % 2 == 0 ? "unit" : "enemy";
        sprite.size = {0.8f, 1.2f};
    }
    for (int c = 0; c < 2; ++c) {
        GameObject& canvasObject = UI::RectTransform::CreateObject(c == 0 ? "Hud" : "Popup");
        canvasObject.AddComponent<UI::Canvas>().sortingOrder = c;
        // Each canvas takes half the elements, in rows of ten. Of every four, one is a label, one
        // a sliced image and two are plain images; with 200 elements that is 25, 25 and 50 per
        // canvas.
        for (int i = 0; i < uiElements / 2; ++i) {
            GameObject& element = UI::RectTransform::CreateObject("Element", &canvasObject.transform());
            auto* rect = element.GetComponent<UI::RectTransform>();
            rect->SetAnchoredPosition(
                {static_cast<float>(i % 10) * 100.0f - 450.0f, static_cast<float>(i / 10) * 90.0f - 400.0f});
            rect->SetSizeDelta({90.0f, 80.0f});
            if (i % 4 == 3) {
                UI::Text& text = element.AddComponent<UI::Text>();
                // The tag puts a picture inside the text, so a label covers both letters and an
                // inline sprite.
                text.text = "x12 <sprite name=coin>";
                text.fontSize = 30.0f;
            } else {
                UI::Image& image = element.AddComponent<UI::Image>();
                image.sprite = "panel";
                if (i % 4 == 1) {
                    image.type = UI::Image::Type::Sliced;
                    image.border = {10, 10, 10, 10};
                    image.spriteBorder = {0.2f, 0.2f, 0.2f, 0.2f};
                }
            }
        }
    }
}

void BM_RenderPrepare(benchmark::State& state) {
    Runtime runtime;
    Screen::SetResolution(540, 960);
    BuildScene(300, 200);
    // Components start and the first layout happens here, which keeps that one-time work out of
    // the measurement.
    runtime.Step(0.02f);
    RenderList frame;
    for (auto _ : state) {
        RenderPreparation::Prepare(frame);
        benchmark::DoNotOptimize(frame.world.data());
        benchmark::DoNotOptimize(frame.ui.data());
    }
    // The counters show the list as the last preparation left it, which makes a change in the
    // amount of work visible beside the time.
    state.counters["world"] = static_cast<double>(frame.world.size());
    state.counters["ui"] = static_cast<double>(frame.ui.size());
}
BENCHMARK(BM_RenderPrepare)->Unit(benchmark::kMicrosecond);

} // namespace
