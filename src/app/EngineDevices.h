#pragma once

#include "app/LaunchOptions.h"
#include "engine/render/IdleFramePacer.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class AudioSystem;
class EventSystem;
class IRenderer;
class RenderHook;
class Runtime;
class SdlRenderer;
namespace UI {
class UISystem;
}
} // namespace Engine

namespace Game::App {

/// What a run asks of its devices beyond the command line (a replay: the recorded screen and text widths).
struct DeviceSetup {
    int width = 0; ///< Of the window or picture, in pixels; zero for the default.
    int height = 0;
    /// Headless: measure texts with the font as a drawing run does, without drawing anything.
    bool measureTextWithFont = false;
};

/// The devices a run uses, chosen from the command line: the input dispatcher and the interface layout
/// always; a window, an offscreen picture (--screenshot) or no drawing at all (--headless); real sound or
/// silence. Created after the runtime, destroyed before it.
class EngineDevices {
public:
    /// Opens what `options` ask for; on failure returns nothing and sets `error` to a sentence for the user.
    static std::unique_ptr<EngineDevices> Open(Engine::Runtime& runtime, const LaunchOptions& options,
                                               std::string& error, DeviceSetup setup = {});
    ~EngineDevices();
    EngineDevices(const EngineDevices&) = delete;
    EngineDevices& operator=(const EngineDevices&) = delete;

    /// Window mode: hands the window's events to the input. Call once before each frame.
    void PumpEvents();
    bool hasWindow() const;
    /// Window mode: the frame rate for the next frame, `target` or lower while the screen is still
    /// and the player does nothing (IdleFramePacer).
    int FramesPerSecond(int target);
    /// Waits until `due`; while idle, an event of the window ends the wait at once.
    void WaitForFrame(std::chrono::steady_clock::time_point due);
    /// The input entry every pointer and key event goes through.
    Engine::EventSystem& input() { return *events_; }
    Engine::IRenderer& renderer() { return *renderer_; }
    /// Writes the last drawn frame; false (logged) when it cannot.
    bool SaveScreenshot(const std::string& file);

private:
    EngineDevices() = default;

    // Declared in the order of creation, so they end in reverse: the hook before the renderer, the interface
    // before the input.
    std::unique_ptr<Engine::EventSystem> events_;
    std::unique_ptr<Engine::UI::UISystem> ui_;
    std::unique_ptr<Engine::IRenderer> renderer_;
    std::unique_ptr<Engine::SdlRenderer>
        textMeasure_;                       ///< Offscreen, never drawn: only its font measure is used.
    Engine::SdlRenderer* window_ = nullptr; ///< The renderer when it draws into a window.
    std::unique_ptr<Engine::RenderHook> renderHook_;
    std::unique_ptr<Engine::AudioSystem> audio_;
    Engine::IdleFramePacer pacer_;
    long long eventsObserved_ = 0;
};

} // namespace Game::App
