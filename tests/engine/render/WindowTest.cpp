/*
 * Runs the renderer with a real window and checks the way from SDL events to the engine's input
 * and quit request. Tests push synthetic events into SDL's queue, PumpEvents hands them on, and
 * Runtime::Step follows before the input state is read. The fixture skips its tests when no
 * display or window can be had. The SdlInputBridgeTest cases call the conversion functions
 * directly and need no window. The quit request is static state shared by all these tests, so it
 * is reset around each one that uses it.
 */
#include "PixelProbe.h"
#include "RenderTestScene.h"
#include "engine/core/Runtime.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/SdlInputBridge.h"
#include "engine/render/SdlRenderer.h"

#include <SDL.h>
#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using namespace Engine;
using namespace RenderTests;

/// Opens the real window. Needs a display (run under `xvfb-run -a` without one); skipped when none can
/// be had.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        // Either an X11 or a Wayland display is enough; an empty variable counts as missing.
        if ((display == nullptr || *display == '\0') && (wayland == nullptr || *wayland == '\0')) {
            GTEST_SKIP() << "no display; run under xvfb-run -a to open the window";
        }
        std::string error;
        renderer = SdlRenderer::Create(SdlRendererOptions{}, error);
        if (!renderer) {
            // Skipping in SetUp also keeps the test body from running, so the tests can use the
            // renderer without checking it.
            GTEST_SKIP() << error;
        }
        Application::ResetQuitRequest();
    }
    // Runs after a skipped SetUp too, so it must not touch the renderer, which may be null.
    void TearDown() override { Application::ResetQuitRequest(); }

    // SDL copies the event into its queue, so passing the address of the local parameter is
    // enough.
    void Push(SDL_Event event) { SDL_PushEvent(&event); }
    void PushKey(SDL_Keycode key, Uint32 type) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = key;
        Push(event);
    }

    Runtime runtime;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(WindowTest, OpensRendersFramesAndClosesOnQuit) {
    EXPECT_FALSE(renderer->isOffscreen());
    EXPECT_GT(renderer->width(), 0);
    EXPECT_EQ(Screen::width(), renderer->width());
    MakeCamera(Color(0.2f, 0.4f, 0.6f));
    MakeSprite("Unit", {0, 0, 0}, {1, 2}, "test_unit");
    for (int i = 0; i < 5; ++i) {
        // Null stands for no input receiver; window events such as quit are still handled, as the
        // end of this test shows.
        renderer->PumpEvents(nullptr);
        runtime.Step(1.0f / 60.0f);
        renderer->RenderFrame();
    }
    SDL_Surface* pixels = renderer->CapturePixels();
    ASSERT_NE(pixels, nullptr);
    const auto* corner = static_cast<const Uint8*>(pixels->pixels);
    // The first pixel shows the background, 0.2, 0.4 and 0.6 times 255, which is 51, 102 and 153.
    // The tolerance of 2 leaves room for rounding.
    EXPECT_NEAR(corner[0], 51, 2);
    EXPECT_NEAR(corner[1], 102, 2);
    EXPECT_NEAR(corner[2], 153, 2);
    // The captured surface belongs to the caller and has to be freed here.
    SDL_FreeSurface(pixels);

    // Checked before the quit event is pushed, so the request seen below can only come from that
    // event.
    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    renderer->PumpEvents(nullptr);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowTest, KeysAndPointerReachTheInputAndEscapeQuits) {
    EventSystem input(runtime);
    PushKey(SDLK_SPACE, SDL_KEYDOWN);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    Push(click);
    // Both events are delivered in one pump, before the step after which the input reports them.
    renderer->PumpEvents(&input);
    runtime.Step(0.02f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetPointer());
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(SDL_GetWindowFromID(1), &ww, &wh);
    // The expected point comes from the bridge itself, because the window's size and the drawn
    // size may differ; the conversion has its own test with fixed numbers.
    const Vector2 expected = SdlInputBridge::WindowToScreen(
        {10, 20}, {static_cast<float>(ww), static_cast<float>(wh)},
        {static_cast<float>(renderer->width()), static_cast<float>(renderer->height())});
    // The display's own pointer may move afterwards; the press keeps where it was.
    EXPECT_NEAR(input.pointerEventData().pressPosition.x, expected.x, 0.01f);
    EXPECT_NEAR(input.pointerEventData().pressPosition.y, expected.y, 0.01f);

    EXPECT_FALSE(Application::IsQuitRequested());
    PushKey(SDLK_ESCAPE, SDL_KEYDOWN);
    // No step is needed this time: the quit request is made while the event is being pumped.
    renderer->PumpEvents(&input);
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowTest, AnIdleWindowIsNotDrawnAgainAndTheFirstClickAfterItIsHandledInTheNextFrame) {
    EventSystem input(runtime);
    MakeCamera();
    MakeSprite("Unit", {0, 0, 0}, {1, 2}, "test_unit");
    const auto frame = [&] {
        renderer->PumpEvents(&input);
        runtime.Step(1.0f / 60.0f);
        renderer->RenderFrame();
    };
    // Lets the window settle first, so that the frames drawn at the start do not count against the
    // idle stretch below.
    for (int i = 0; i < 10; ++i) {
        frame();
    }
    const int skippedBefore = renderer->framesSkipped();
    for (int i = 0; i < 30; ++i) {
        frame();
    }
    // The window system may still ask for a picture once or twice while the window maps.
    EXPECT_GE(renderer->framesSkipped() - skippedBefore, 27);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 20;
    Push(click);
    // One single frame has to be enough, although the frames before it were skipped: the click is
    // pumped, stepped and visible at once.
    frame();
    EXPECT_TRUE(input.GetPointerDown());
}

TEST_F(WindowTest, WaitingForAnEventEndsWhenOneComesAndLeavesItToTheInput) {
    EventSystem input(runtime);
    renderer->PumpEvents(&input); // what the window system said while the window mapped
    const auto soon = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    renderer->WaitForEvent(soon); // nothing comes: the wait lasts to the time given
    EXPECT_GE(std::chrono::steady_clock::now(), soon);

    // Read before the key is pushed, so the count must have grown by the end whether the wait or
    // the pump does the counting.
    const long long seen = renderer->eventsSeen();
    PushKey(SDLK_SPACE, SDL_KEYDOWN);
    // The far limit only bounds a failing run; with the key already queued the wait should return
    // almost at once.
    const auto late = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    renderer->WaitForEvent(late);
    EXPECT_LT(std::chrono::steady_clock::now(), late); // it ended with the key, long before the time
    // The wait must leave the event in the queue, otherwise this pump would find no key to hand to
    // the input.
    renderer->PumpEvents(&input);
    runtime.Step(1.0f / 60.0f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_GT(renderer->eventsSeen(), seen);
}

TEST(SdlInputBridgeTest, WindowPointsBecomeScreenPixelsFromTheBottomLeft) {
    const struct {
        Vector2 window;
        Vector2 windowSize;
        Vector2 output;
        Vector2 expected;
    } cases[] = {
        {{0, 0}, {540, 960}, {540, 960}, {0, 960}},
        {{540, 960}, {540, 960}, {540, 960}, {540, 0}},
        {{100, 200}, {540, 960}, {1080, 1920}, {200, 1520}}, // a window drawn at twice the pixels
        {{270, 480}, {270, 480}, {540, 960}, {540, 0}},
    };
    // Points are scaled by output size over window size, then y is flipped. For (100, 200) at
    // twice the pixels, x is 100 * 2 = 200 and y is 1920 - 200 * 2 = 1520.
    for (const auto& c : cases) {
        const Vector2 got = SdlInputBridge::WindowToScreen(c.window, c.windowSize, c.output);
        EXPECT_EQ(got, c.expected) << c.window.x << "," << c.window.y;
    }
    EXPECT_EQ(SdlInputBridge::MapKey(SDLK_a), KeyCode::A);
    EXPECT_EQ(SdlInputBridge::MapKey(SDLK_9), KeyCode::Alpha9);
    EXPECT_EQ(SdlInputBridge::MapKey(SDLK_F12), KeyCode::F12);
    EXPECT_EQ(SdlInputBridge::MapKey(SDLK_ESCAPE), KeyCode::Escape);
    // A key without a counterpart gives an empty optional instead of some default key.
    EXPECT_EQ(SdlInputBridge::MapKey(SDLK_CAPSLOCK), std::nullopt);
}

// A game that gives Escape a meaning of its own gets the key and keeps running; by default Escape quits.
TEST(SdlInputBridgeTest, EscapeQuitsUnlessTheGameHandlesIt) {
    Runtime runtime;
    EventSystem input(runtime);
    Application::ResetQuitRequest();
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    // The last argument turns off quitting on Escape; the key still reaches the input.
    SdlInputBridge::Handle(escape, &input, {540, 960}, {540, 960}, false);
    runtime.Step(0.02f);
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Application::IsQuitRequested());

    // The same event with the argument left at its default now asks to quit.
    SdlInputBridge::Handle(escape, &input, {540, 960}, {540, 960});
    EXPECT_TRUE(Application::IsQuitRequested());
    Application::ResetQuitRequest();
}

} // namespace
