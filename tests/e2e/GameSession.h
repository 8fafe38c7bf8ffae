#pragma once

#include "app/Autoplay/PlayerBot.h"
#include "balance/BalanceContainer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/RootScope.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/ui/UISystem.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"
#include "scenes/SceneCatalog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EndToEnd {

/// One run of the whole game in this process, headless: the real scenes from "Game" on, the real input
/// entry and interface layout, the silent sound of a headless run, the real storage over the current data
/// folder, and a fixed frame time.
/// Destroying the session drops the run without the normal quit, as a killed process would: only what
/// the storage has written by then survives.
class GameSession {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    /// `backend` hears what the game plays; the silent one when none is given.
    explicit GameSession(std::uint64_t seed, std::unique_ptr<Engine::IAudioBackend> backend = nullptr)
        : sound(backend ? std::move(backend) : std::make_unique<Engine::NullAudioBackend>()) {
        Engine::Application::ResetQuitRequest();
        Engine::Random::InitState(seed);
        runtime.sceneManager().OnSceneLoadedEvent.AddListener(
            [this](Engine::Scene& scene) { loadedScenes.push_back(scene.name()); });
        Game::Scenes::RegisterAllScenes(runtime.sceneManager());
        runtime.sceneManager().LoadScene(Game::Scenes::FirstSceneName());
    }
    ~GameSession() {
        bot.reset();
        Engine::Application::ResetQuitRequest();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    /// The player bot from now on.
    Game::App::PlayerBot& StartBot(int locations, bool buyUpgrades = true,
                                   Game::App::PlayerBotOptions options = {}) {
        options.locations = locations;
        options.buyUpgrades = buyUpgrades;
        bot = std::make_unique<Game::App::PlayerBot>(runtime, std::move(options));
        return *bot;
    }
    void StopBot() { bot.reset(); }

    void Frame() {
        runtime.Step(FrameSeconds);
        if (afterFrame) {
            afterFrame();
        }
    }
    /// Runs frames until `done` holds (true) or `seconds` of game time have passed (false).
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const auto frames = static_cast<std::int64_t>(seconds / FrameSeconds);
        for (std::int64_t i = 0; i < frames; ++i) {
            Frame();
            if (done()) {
                return true;
            }
        }
        return false;
    }

    std::string ActiveScene() { return runtime.sceneManager().activeScene().name(); }
    Game::Persistence::Storage& Storage() {
        return Engine::DI::RootScope::Find(runtime)->Resolve<Game::Persistence::Storage>();
    }
    Game::Progress::ProgressSlot& Progress() { return *Storage().Get<Game::Progress::ProgressSlot>(); }
    bool InLocation() { return ActiveScene() == "Location_1"; }
    bool InMenu() { return ActiveScene() == "Menu"; }
    Game::Balance::BalanceContainer& Balance() {
        return Engine::DI::RootScope::Find(runtime)->Resolve<Game::Balance::BalanceContainer>();
    }

    template <class T>
    std::vector<T*> Visible() {
        return runtime.sceneManager().FindObjectsOfType<T>();
    }

    Engine::Runtime runtime;
    Engine::EventSystem input{runtime};
    Engine::UI::UISystem interfaceLayout{runtime, input};
    Engine::AudioSystem sound;
    std::vector<std::string> loadedScenes;
    /// Called after every frame, for the test to watch the game.
    std::function<void()> afterFrame;

private:
    std::unique_ptr<Game::App::PlayerBot> bot;
};

} // namespace EndToEnd
