// The game started headless as `tilewarden --headless` starts it (the same devices, scenes and frame time),
// in a fresh data folder, and played up to the first location's merge phase.
#pragma once

#include "app/EngineDevices.h"
#include "app/LaunchOptions.h"
#include "app/ScopeContext/LocationScopeContext.h"
#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"
#include "merge/IMergeShopController.h"
#include "merge/MergeCell.h"
#include "scenes/SceneCatalog.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace Bench {

// Plays the game headless inside the benchmark process. The constructor points the process-wide
// application settings at a private temporary folder, opens the devices on the runtime, loads the
// first scene and steps frames until the location has settled. After that the owner drives it:
// find a shop unit, feed the pointer through the event system, then call Frame so that the game
// advances one step. The destructor undoes the setup in the order the parts depend on each other.
class LocationSession {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    LocationSession() : folder_(MakeFolder()) {
        // Quit requests are kept outside the session, and several benchmarks in one process each
        // make a session, so each starts with a cleared one.
        Engine::Application::ResetQuitRequest();
        Engine::Application::SetDataPathOverride(folder_);
        Engine::Application::SetHeadless(true);
        // A result that tests true is the failure here, not the success.
        if (Engine::Application::EnsureDataFolder()) {
            throw std::runtime_error("no data folder");
        }
        // The fixed seed makes random choices repeat from one session to the next, so that
        // measurements compare like with like.
        Engine::Random::InitState(1);
        Game::App::LaunchOptions options;
        options.headless = true;
        std::string error;
        devices_ = Game::App::EngineDevices::Open(runtime, options, error);
        if (!devices_) {
            throw std::runtime_error(error);
        }
        // Frame only steps the runtime, so the preferences get their update from this hook. The
        // token is kept because the destructor needs it to remove the hook.
        prefsHook_ = runtime.AddFrameHook(Engine::FramePhase::LateTick, [] {
            Engine::PlayerPrefs::Update(Engine::Time::unscaledTimeAsDouble());
        });
        Game::Scenes::RegisterAllScenes(runtime.sceneManager());
        runtime.sceneManager().LoadScene(Game::Scenes::FirstSceneName());
        // Into the location, then long enough for every opening glide and pop-in to end.
        for (int frame = 0; frame < 600 && runtime.sceneManager().activeScene().name() != "Location_1";
             ++frame) {
            Frame();
        }
        // The loop above also ends after 600 frames, ten seconds of game time, so the scene name
        // has to be checked again.
        if (runtime.sceneManager().activeScene().name() != "Location_1") {
            throw std::runtime_error("the location did not load");
        }
        for (int frame = 0; frame < 300; ++frame) {
            Frame();
        }
    }
    ~LocationSession() {
        // The hook and the devices go before the folder is deleted. The error code form of
        // remove_all reports failure without throwing out of the destructor.
        runtime.RemoveFrameHook(prefsHook_);
        devices_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LocationSession(const LocationSession&) = delete;
    LocationSession& operator=(const LocationSession&) = delete;

    void Frame() { runtime.Step(FrameSeconds); }

    /// Where the first unit of the shop row is on screen, if the shop holds one.
    std::optional<Engine::Vector2> ShopUnitOnScreen() {
        auto* context =
            runtime.sceneManager().activeScene().FindObjectOfType<Game::App::LocationScopeContext>();
        Engine::Camera* camera = Engine::Camera::main();
        // Before the location scene is built there may be no context, scope or camera; the caller
        // then gets an empty result, as for an empty shop.
        if (context == nullptr || context->Scope() == nullptr || camera == nullptr) {
            return std::nullopt;
        }
        const auto* shop = context->Scope()->TryResolve<Game::Merge::IMergeShopController>();
        if (shop == nullptr) {
            return std::nullopt;
        }
        for (const Game::Merge::MergeCell* cell : shop->ShopCells()) {
            if (cell != nullptr && !cell->IsFree()) {
                const Engine::Vector3 screen = camera->WorldToScreenPoint(cell->CellWorldPosition());
                return Engine::Vector2{screen.x, screen.y};
            }
        }
        return std::nullopt;
    }

    Engine::EventSystem& input() { return *Engine::EventSystem::current(); }

    // Declared first, so it is built before the devices opened on it and destroyed after them.
    Engine::Runtime runtime;

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tilewarden-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the real folder name.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("no temporary folder");
        }
        return pattern;
    }

    std::filesystem::path folder_;
    std::unique_ptr<Game::App::EngineDevices> devices_;
    Engine::FrameHookToken prefsHook_;
};

} // namespace Bench
