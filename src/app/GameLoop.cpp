#include "app/GameLoop.h"

#include "app/Autoplay/PlayerBot.h"
#include "app/BalanceContent.h"
#include "app/EngineDevices.h"
#include "app/ReplayLaunch.h"
#include "app/ReplayPlayback.h"
#include "app/RunRecording.h"
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/IRenderer.h"
#include "localization/Localizator.h"
#include "location/battlescreen/BattleSpeed.h"
#include "persistence/CryptoLibrary.h"
#include "replay/Recording.h"
#include "services/audio/GameSounds.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

namespace Game::App {
namespace {

std::atomic<bool> stopSignalled{false};

extern "C" void OnStopSignal(int /*signal*/) {
    stopSignalled.store(true);
}

/// Turns SIGINT and SIGTERM into a normal quit for as long as it lives.
class StopSignalGuard {
public:
    StopSignalGuard() {
        stopSignalled.store(false);
        previousInt_ = std::signal(SIGINT, OnStopSignal);
        previousTerm_ = std::signal(SIGTERM, OnStopSignal);
    }
    ~StopSignalGuard() {
        std::signal(SIGINT, previousInt_);
        std::signal(SIGTERM, previousTerm_);
    }
    StopSignalGuard(const StopSignalGuard&) = delete;
    StopSignalGuard& operator=(const StopSignalGuard&) = delete;

private:
    void (*previousInt_)(int) = SIG_DFL;
    void (*previousTerm_)(int) = SIG_DFL;
};

/// Frame times of a window run: the real time between frames, clamped so that a stall (a dragged window,
/// a debugger) does not make the game jump; and when the next frame is due at a frame rate. Frames last
/// whole milliseconds, the rest carried over to the next frame, so a recording keeps a window run's frame
/// times in a byte each.
class FrameClock {
public:
    static constexpr double MaxFrameSeconds = 0.1;

    float NextFrameSeconds() {
        const auto now = std::chrono::steady_clock::now();
        const double elapsed = std::chrono::duration<double>(now - last_).count();
        last_ = now;
        carried_ += std::clamp(elapsed, 0.0, MaxFrameSeconds);
        const double milliseconds = std::floor(carried_ * 1000.0);
        carried_ -= milliseconds / 1000.0;
        return static_cast<float>(milliseconds) / 1000.0f;
    }

    std::chrono::steady_clock::time_point Due(int framesPerSecond) const {
        if (framesPerSecond <= 0) {
            return last_;
        }
        const auto frame = std::chrono::duration<double>(1.0 / framesPerSecond);
        return last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    double carried_ = 0.0;
};

/// Drops the preloads of shipped content that the run did not take.
struct PreloadGuard {
    PreloadGuard() = default;
    PreloadGuard(const PreloadGuard&) = delete;
    PreloadGuard& operator=(const PreloadGuard&) = delete;
    ~PreloadGuard() {
        BalanceContent::DropPreload();
        Services::GameSounds::DropPreload();
    }
};

/// The devices a run needs: pictures of the bot's moments are drawn offscreen like --screenshot.
LaunchOptions DeviceOptions(const LaunchOptions& options) {
    LaunchOptions devices = options;
    if (options.autoplayShots && !devices.screenshot) {
        devices.screenshot = (std::filesystem::path(*options.autoplayShots) / "last.png").string();
    }
    return devices;
}

/// A replay opens its window at the recorded screen size and measures texts as the recorded run did.
DeviceSetup ReplayDevices(const ReplayLaunch* replay) {
    if (replay == nullptr) {
        return {};
    }
    const auto& header = replay->recording().header;
    return {header.screenWidth, header.screenHeight, header.textWidths == Replay::ReplayHeader::FontWidths};
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::unique_ptr<PlayerBot> StartBot(Engine::Runtime& runtime, const LaunchOptions& options,
                                    EngineDevices& devices) {
    if (!options.autoplay) {
        return nullptr;
    }
    PlayerBotOptions bot;
    bot.locations = options.locations.value_or(1);
    bot.buyUpgrades = !options.noUpgrades;
    if (options.fast) {
        bot.stillFrames = GameLoop::FastBotStillFrames;
        bot.answerFrames = GameLoop::FastBotAnswerFrames;
    }
    bot.print = [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    if (options.autoplayShots) {
        const std::filesystem::path folder(*options.autoplayShots);
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        bot.moment = [&devices, folder](const std::string& moment) {
            const std::string file = (folder / (moment + ".png")).string();
            if (!devices.SaveScreenshot(file)) {
                std::fprintf(stderr, "tilewarden: could not write the picture to '%s'\n", file.c_str());
            }
        };
    }
    return std::make_unique<PlayerBot>(runtime, std::move(bot));
}

/// Tells when a picture asked for without a frame count may be taken: once the first scene that draws (one
/// with a camera) has been shown for a moment, so that its views have started and laid themselves out.
class FirstDrawnScene {
public:
    explicit FirstDrawnScene(const Engine::SceneManager& scenes) : scenes(scenes) {}

    /// Call after every frame; true once the picture can be taken.
    bool Settled() {
        const std::string& name = scenes.activeScene().name();
        if (name != sceneName || Engine::Camera::main() == nullptr) {
            sceneName = name;
            framesShown = 0;
            return false;
        }
        return ++framesShown >= GameLoop::ScreenshotSettleFrames;
    }

private:
    const Engine::SceneManager& scenes;
    std::string sceneName;
    int framesShown = 0;
};

/// Ends the run once the bot is done (exit code 0) or has stalled (exit code 1 or 3, with the reason;
/// the run's replay is written beside the log).
bool BotFinished(const PlayerBot* bot, RunRecording* recording, const Engine::Runtime& runtime) {
    if (bot == nullptr || bot->outcome() == PlayerBot::Outcome::Playing) {
        return false;
    }
    std::printf("autoplay: %d location(s) played, %d wave(s) fought\n", bot->report().LocationsPlayed(),
                bot->report().WavesFought());
    std::fflush(stdout);
    std::string stall;
    switch (bot->outcome()) {
    case PlayerBot::Outcome::Stalled:
        stall = "autoplay stopped: " + bot->stallReason();
        Engine::Application::Quit(1);
        break;
    case PlayerBot::Outcome::DeadEnd:
        stall = "autoplay reached a dead end: " + bot->stallReason();
        Engine::Application::Quit(GameLoop::AutoplayDeadEndExitCode);
        break;
    default:
        Engine::Application::Quit(0);
        break;
    }
    if (!stall.empty()) {
        std::fprintf(stderr, "tilewarden: %s\n", stall.c_str());
        if (recording != nullptr) {
            recording->Finish(stall, runtime);
            recording->SaveBesideLog();
        }
    }
    return true;
}

/// A failure nothing inside the frame caught: said on stderr, with the run's replay beside the log.
int FatalError(const std::string& what, RunRecording* recording) {
    std::fprintf(stderr, "tilewarden: fatal error: %s\n", what.c_str());
    Engine::PlatformLog::Exception("fatal error: " + what);
    if (recording != nullptr) {
        recording->FinishFailed("fatal error: " + what);
        recording->SaveBesideLog();
    }
    return 1;
}

/// The time of the next frame; false when a paused replay runs no frame now.
bool NextFrameSeconds(EngineDevices& devices, ReplayPlayback* replay, FrameClock& clock, float& seconds) {
    if (!devices.hasWindow()) {
        seconds = replay != nullptr ? replay->BeginFrame() : GameLoop::HeadlessFrameSeconds;
        return true;
    }
    if (replay == nullptr) {
        // Input that comes while the loop waits is handled in the frame that follows at once.
        devices.WaitForFrame(clock.Due(devices.FramesPerSecond(Engine::Application::targetFrameRate())));
        devices.PumpEvents();
        seconds = clock.NextFrameSeconds();
        return true;
    }
    devices.PumpEvents();
    if (!replay->TakeFrame()) {
        replay->Idle();
        devices.renderer().RenderFrame(); // the same frame, with the badge saying it is paused
        return false;
    }
    seconds = replay->BeginFrame();
    return true;
}

} // namespace

int GameLoop::Run(const LaunchOptions& options, const GameScenes& scenes) {
    Persistence::CryptoLibrary::Start();
    // The shipped balance tables and sound recipes are read on worker threads while the devices open and
    // the recording starts; the project root's build in the first frame takes them.
    BalanceContent::PreloadShipped();
    Services::GameSounds::PreloadShipped();
    const PreloadGuard preload;
    std::unique_ptr<ReplayLaunch> replay;
    if (options.replay) {
        std::string error;
        replay = ReplayLaunch::Open(options, error);
        if (!replay) {
            std::fprintf(stderr, "tilewarden: %s\n", error.c_str());
            return 1;
        }
    }
    StopSignalGuard signals;
    Engine::Runtime runtime;
    // The game's real-time clock follows the frames, as every other clock does, so a replay (at any speed)
    // sees the times its recording saw.
    runtime.SetRealClock([&runtime] { return runtime.time().unscaledTime; });
    // The seed actually used is recorded, so that a run without --seed replays too.
    const std::uint64_t seed = replay ? replay->recording().header.seed : options.seed.value_or(FreshSeed());
    Engine::Random::InitState(seed);
    Location::BattleScreen::BattleSpeed::SetRunSpeed(
        options.fast ? std::optional<int>(Engine::TimeState::MaxFrameSteps) : std::nullopt);
    if (replay && replay->recording().header.language >= 0) {
        Localization::Localizator::SetRunLanguage(
            static_cast<Localization::Language>(replay->recording().header.language));
    } else if (options.language) {
        Localization::Localizator::SetRunLanguage(*options.language);
    }
    std::string deviceError;
    DeviceSetup setup = ReplayDevices(replay.get());
    if (options.windowSize) {
        setup.width = options.windowSize->width;
        setup.height = options.windowSize->height;
    }
    const auto devices = EngineDevices::Open(runtime, DeviceOptions(options), deviceError, setup);
    if (!devices) {
        std::fprintf(stderr, "tilewarden: %s\nRun 'tilewarden --headless' to play without a window.\n",
                     deviceError.c_str());
        return 1;
    }
    std::unique_ptr<ReplayPlayback> playback;
    std::unique_ptr<RunRecording> recording;
    if (replay) {
        playback = replay->Attach(devices->input(), devices->hasWindow());
    } else {
        std::string error;
        recording = RunRecording::Start(options, seed, devices->input(), error);
        if (!recording) {
            std::fprintf(stderr, "tilewarden: %s\n", error.c_str());
            return 1;
        }
    }
    const auto prefsHook = runtime.AddFrameHook(Engine::FramePhase::LateTick, [] {
        Engine::PlayerPrefs::Update(Engine::Time::unscaledTimeAsDouble());
    });

    std::string endReason = "the game quit";
    try {
        auto& sceneManager = runtime.sceneManager();
        scenes.registerScenes(sceneManager);
        if (!sceneManager.HasScene(scenes.firstScene)) {
            Engine::PlatformLog::Error("the first scene '" + scenes.firstScene + "' is not registered");
            return 1;
        }
        sceneManager.LoadScene(scenes.firstScene);
        const std::unique_ptr<PlayerBot> bot = StartBot(runtime, options, *devices);

        // A picture is of the last frame run; without a frame count, of the first scene once it has drawn
        // (a bot run's picture is of its end). -1: no limit.
        const bool waitForFirstScene = options.screenshot && !options.frames && !options.autoplay;
        const std::int64_t frameLimit =
            options.frames.value_or(waitForFirstScene ? MaxScreenshotWaitFrames : -1);
        FirstDrawnScene firstScene(sceneManager);
        FrameClock clock;
        std::int64_t frame = 0;
        while (!Engine::Application::IsQuitRequested()) {
            if (frameLimit >= 0 && frame >= frameLimit) {
                endReason = "the frame limit was reached";
                break;
            }
            if (stopSignalled.load()) {
                Engine::PlatformLog::Message("stop requested by a signal");
                endReason = "a signal stopped the run";
                break;
            }
            if (playback && !playback->HasNextFrame()) {
                break;
            }
            float seconds = 0.0f;
            if (!NextFrameSeconds(*devices, playback.get(), clock, seconds)) {
                continue;
            }
            if (recording) {
                recording->BeginFrame(seconds);
            }
            runtime.Step(seconds);
            if (recording) {
                recording->EndFrame();
            }
            if (playback) {
                playback->EndFrame();
            }
            ++frame;
            if (BotFinished(bot.get(), recording.get(), runtime)) {
                endReason = "the player bot finished";
                break;
            }
            if (waitForFirstScene && firstScene.Settled()) {
                endReason = "the first scene was drawn";
                break;
            }
        }
        if (options.screenshot && !devices->SaveScreenshot(*options.screenshot)) {
            std::fprintf(stderr, "tilewarden: could not write the picture to '%s'\n",
                         options.screenshot->c_str());
            Engine::Application::Quit(1);
        }
    } catch (const std::exception& e) {
        return FatalError(e.what(), recording.get());
    } catch (...) {
        return FatalError("an unknown exception", recording.get());
    }
    if (recording) {
        recording->Finish(endReason, runtime);
    }
    // Quit hooks (player prefs, saves) run while the scenes and their services still exist.
    Engine::Application::Quit(Engine::Application::exitCode());
    runtime.RemoveFrameHook(prefsHook);
    if (playback) {
        const int replayed = playback->Finish(runtime);
        return Engine::Application::exitCode() != 0 ? Engine::Application::exitCode() : replayed;
    }
    return Engine::Application::exitCode();
}

} // namespace Game::App
