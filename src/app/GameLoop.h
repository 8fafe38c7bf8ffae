#pragma once

#include "app/LaunchOptions.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class SceneManager;
}

namespace Game::App {

/// What the executable plugs into the loop: the scenes it knows and the one to start with.
struct GameScenes {
    std::function<void(Engine::SceneManager&)> registerScenes;
    std::string firstScene;
};

/// Runs the game: builds the engine runtime, loads the first scene and steps frames until the game quits,
/// the frame limit is reached or the process is asked to stop (SIGINT, SIGTERM). Headless runs step a fixed
/// 1/60 s per frame, so a seeded run repeats exactly. Returns the process exit code.
class GameLoop {
public:
    static constexpr float HeadlessFrameSeconds = 1.0f / 60.0f;
    /// Exit code of an autoplay run stuck with a tile that fits nowhere on the board.
    static constexpr int AutoplayDeadEndExitCode = 3;
    /// A picture asked for without a frame count is taken once the first scene with a camera has been shown
    /// for this many frames (its views start and lay out, the opening delays pass), or after the longest
    /// wait.
    static constexpr int ScreenshotSettleFrames = 30;
    static constexpr std::int64_t MaxScreenshotWaitFrames = 600;
    /// The bot's waits under --fast: the frames the screen must stay unchanged before it acts and the
    /// frames it gives a move to answer.
    static constexpr int FastBotStillFrames = 4;
    static constexpr int FastBotAnswerFrames = 20;

    int Run(const LaunchOptions& options, const GameScenes& scenes);
};

} // namespace Game::App
