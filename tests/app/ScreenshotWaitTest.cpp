/*
 * Checks when the game loop takes a screenshot if no frame count is given. Run starts a loop with
 * just the screenshot path set, and small components count frames while it goes: first from a
 * scene without a camera into one with a main camera, then in a scene that stays without one. The
 * counters are static because the loop is gone, with its scenes, once Run returns.
 */
#include "TempDataFolder.h"
#include "app/GameLoop.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

/// Counts the frames its scene ran, and asks for `next` after `loadAfter` of them.
class FrameCounter final : public Engine::Component {
public:
    static inline int frames = 0;
    std::string next;
    int loadAfter = 0;

protected:
    void Update() override {
        ++frames;
        // An empty next means the scene never moves on. The equality makes the request once, on
        // frame loadAfter, where a >= would repeat it.
        if (!next.empty() && frames == loadAfter) {
            gameObject().scene().runtime().sceneManager().LoadScene(next);
        }
    }
};

class ScreenshotWaitTest : public ::testing::Test {
protected:
    // The quit request belongs to the process and not to one loop, so it is cleared on both sides
    // to keep one test's request out of the next run.
    ScreenshotWaitTest() { Engine::Application::ResetQuitRequest(); }
    ~ScreenshotWaitTest() override { Engine::Application::ResetQuitRequest(); }

    int Run(const Game::App::GameScenes& scenes) {
        Game::App::LaunchOptions options;
        options.screenshot = (data.path() / "shot.png").string();
        Game::App::GameLoop loop;
        return loop.Run(options, scenes);
    }

    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
};

TEST_F(ScreenshotWaitTest, WithoutAFrameCountThePictureWaitsForTheFirstSceneThatDraws) {
    static int drawnFrames = 0;
    struct DrawnCounter final : Engine::Component {
        void Update() override { ++drawnFrames; }
    };
    drawnFrames = 0;
    FrameCounter::frames = 0;
    const Game::App::GameScenes scenes{
        [](Engine::SceneManager& manager) {
            manager.RegisterScene("Boot", [](Engine::Scene& scene) {
                auto& counter = scene.CreateGameObject("Counter").AddComponent<FrameCounter>();
                counter.next = "Drawn";
                // Boot asks for Drawn on its third frame, so the count of exactly 3 below also
                // shows that Boot was not updated after that.
                counter.loadAfter = 3;
            });
            manager.RegisterScene("Drawn", [](Engine::Scene& scene) {
                auto& camera = scene.CreateGameObject("Main Camera").AddComponent<Engine::Camera>();
                camera.tag = Engine::Camera::MainCameraTag;
                scene.CreateGameObject("Counter").AddComponent<DrawnCounter>();
            });
        },
        "Boot"};
    EXPECT_EQ(Run(scenes), 0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "shot.png"));
    EXPECT_EQ(FrameCounter::frames, 3) << "the boot scene's frames are not the picture's";
    // The bounds leave a little slack around ScreenshotSettleFrames. Counting from the start of
    // Boot would give about three drawn frames fewer, which falls below the lower bound.
    EXPECT_GE(drawnFrames, Game::App::GameLoop::ScreenshotSettleFrames - 2);
    EXPECT_LE(drawnFrames, Game::App::GameLoop::ScreenshotSettleFrames + 1);
}

TEST_F(ScreenshotWaitTest, ASceneThatNeverDrawsEndsTheWaitAtItsLimit) {
    FrameCounter::frames = 0;
    const Game::App::GameScenes scenes{[](Engine::SceneManager& manager) {
                                           manager.RegisterScene("Dark", [](Engine::Scene& scene) {
                                               scene.CreateGameObject("Counter").AddComponent<FrameCounter>();
                                           });
                                       },
                                       "Dark"};
    EXPECT_EQ(Run(scenes), 0);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "shot.png"));
    // No camera ever appears, so the wait runs to its limit and the picture is still written; the
    // lower bound shows that it did not give up early.
    EXPECT_LE(FrameCounter::frames, Game::App::GameLoop::MaxScreenshotWaitFrames);
    EXPECT_GE(FrameCounter::frames, Game::App::GameLoop::MaxScreenshotWaitFrames - 2);
}

} // namespace
