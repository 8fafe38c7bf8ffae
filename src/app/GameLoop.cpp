#include "app/GameLoop.h"

#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformLog.h"
#include "engine/platform/PlayerPrefs.h"

#include <atomic>
#include <csignal>

namespace Game::Core {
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

} // namespace

int GameLoop::Run(const LaunchOptions& options, const GameScenes& scenes) {
    StopSignalGuard signals;
    Engine::Runtime runtime;
    if (options.seed) {
        Engine::Random::InitState(*options.seed);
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

    std::int64_t frame = 0;
    while (!Engine::Application::IsQuitRequested()) {
        if (options.frames && frame >= *options.frames) {
            break;
        }
        if (stopSignalled.load()) {
            Engine::PlatformLog::Message("stop requested by a signal");
            break;
        }
        runtime.Step(HeadlessFrameSeconds);
        ++frame;
    }
    // Quit hooks (player prefs, saves) run while the scenes and their services still exist.
    Engine::Application::Quit(Engine::Application::exitCode());
    runtime.RemoveFrameHook(prefsHook);
    return Engine::Application::exitCode();
}

} // namespace Game::Core
