#include "app/GameLoop.h"

#include "app/Autoplay/PlayerBot.h"
#include "app/EngineDevices.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlayerPrefs.h"
#include "localization/Localizator.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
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
/// a debugger) does not make the game jump; and a wait that keeps to the target frame rate.
class FrameClock {
public:
    static constexpr float MaxFrameSeconds = 0.1f;

    float NextFrameSeconds() {
        const auto now = std::chrono::steady_clock::now();
        const float elapsed = std::chrono::duration<float>(now - last_).count();
        last_ = now;
        return std::clamp(elapsed, 0.0f, MaxFrameSeconds);
    }

    void WaitForFrameRate(int framesPerSecond) const {
        if (framesPerSecond <= 0) {
            return;
        }
        const auto frame = std::chrono::duration<double>(1.0 / framesPerSecond);
        const auto due = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame);
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

/// The devices a run needs: pictures of the bot's moments are drawn offscreen like --screenshot.
LaunchOptions DeviceOptions(const LaunchOptions& options) {
    LaunchOptions devices = options;
    if (options.autoplayShots && !devices.screenshot) {
        devices.screenshot = (std::filesystem::path(*options.autoplayShots) / "last.png").string();
    }
    return devices;
}

std::unique_ptr<PlayerBot> StartBot(Engine::Runtime& runtime, const LaunchOptions& options,
                                    EngineDevices& devices) {
    if (!options.autoplay) {
        return nullptr;
    }
    PlayerBotOptions bot;
    bot.locations = options.locations.value_or(1);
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

/// Ends the run once the bot is done (exit code 0) or has stalled (exit code 1, with the reason).
bool BotFinished(const PlayerBot* bot) {
    if (bot == nullptr || bot->outcome() == PlayerBot::Outcome::Playing) {
        return false;
    }
    std::printf("autoplay: %d location(s) played, %d wave(s) fought\n", bot->report().LocationsPlayed(),
                bot->report().WavesFought());
    std::fflush(stdout);
    switch (bot->outcome()) {
    case PlayerBot::Outcome::Stalled:
        std::fprintf(stderr, "tilewarden: autoplay stopped: %s\n", bot->stallReason().c_str());
        Engine::Application::Quit(1);
        break;
    case PlayerBot::Outcome::DeadEnd:
        std::fprintf(stderr, "tilewarden: autoplay reached a dead end: %s\n", bot->stallReason().c_str());
        Engine::Application::Quit(GameLoop::AutoplayDeadEndExitCode);
        break;
    default:
        Engine::Application::Quit(0);
        break;
    }
    return true;
}

} // namespace

int GameLoop::Run(const LaunchOptions& options, const GameScenes& scenes) {
    StopSignalGuard signals;
    Engine::Runtime runtime;
    if (options.seed) {
        Engine::Random::InitState(*options.seed);
    }
    if (options.language) {
        Localization::Localizator::SetRunLanguage(*options.language);
    }
    std::string deviceError;
    const auto devices = EngineDevices::Open(runtime, DeviceOptions(options), deviceError);
    if (!devices) {
        std::fprintf(stderr, "tilewarden: %s\nRun 'tilewarden --headless' to play without a window.\n",
                     deviceError.c_str());
        return 1;
    }
    const auto prefsHook = runtime.AddFrameHook(Engine::FramePhase::LateTick, [] {
        Engine::PlayerPrefs::Update(Engine::Time::unscaledTimeAsDouble());
    });

    auto& sceneManager = runtime.sceneManager();
    scenes.registerScenes(sceneManager);
    if (!sceneManager.HasScene(scenes.firstScene)) {
        Engine::PlatformLog::Error("the first scene '" + scenes.firstScene + "' is not registered");
        return 1;
    }
    sceneManager.LoadScene(scenes.firstScene);
    const std::unique_ptr<PlayerBot> bot = StartBot(runtime, options, *devices);

    // A picture is of the last frame run; without a frame count, of the first. -1: no limit.
    const std::int64_t frameLimit = options.frames.value_or(options.screenshot ? 1 : -1);
    FrameClock clock;
    std::int64_t frame = 0;
    while (!Engine::Application::IsQuitRequested()) {
        if (frameLimit >= 0 && frame >= frameLimit) {
            break;
        }
        if (stopSignalled.load()) {
            Engine::PlatformLog::Message("stop requested by a signal");
            break;
        }
        if (devices->hasWindow()) {
            devices->PumpEvents();
            clock.WaitForFrameRate(Engine::Application::targetFrameRate());
            runtime.Step(clock.NextFrameSeconds());
        } else {
            runtime.Step(HeadlessFrameSeconds);
        }
        ++frame;
        if (BotFinished(bot.get())) {
            break;
        }
    }
    if (options.screenshot && !devices->SaveScreenshot(*options.screenshot)) {
        std::fprintf(stderr, "tilewarden: could not write the picture to '%s'\n",
                     options.screenshot->c_str());
        Engine::Application::Quit(1);
    }
    // Quit hooks (player prefs, saves) run while the scenes and their services still exist.
    Engine::Application::Quit(Engine::Application::exitCode());
    runtime.RemoveFrameHook(prefsHook);
    return Engine::Application::exitCode();
}

} // namespace Game::App
