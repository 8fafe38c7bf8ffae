/*
 * Builds the devices in dependency order: input, then the interface on top of it, then a renderer,
 * then the hook that ties the renderer to the runtime, then sound. A non-null window_ marks window
 * mode, and the per-frame methods branch on it. The window loop asks for a frame rate, waits until
 * the frame is due, then pumps events, so the pacer judges idleness by events pumped before
 * earlier frames.
 */
#include "app/EngineDevices.h"

#include "engine/audio/AudioBackendFactory.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/EventSystem.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderHook.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UISystem.h"

#include <thread>

namespace Game::App {

std::unique_ptr<EngineDevices> EngineDevices::Open(Engine::Runtime& runtime, const LaunchOptions& options,
                                                   std::string& error, DeviceSetup setup) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<EngineDevices> devices(new EngineDevices());
    devices->events_ = std::make_unique<Engine::EventSystem>(runtime);
    devices->ui_ = std::make_unique<Engine::UI::UISystem>(runtime, *devices->events_);

    // A screenshot outranks headless: with both set, the else branch draws offscreen.
    if (options.headless && !options.screenshot) {
        devices->renderer_ = std::make_unique<Engine::NullRenderer>();
        if (setup.measureTextWithFont) {
            Engine::SdlRendererOptions measure;
            measure.offscreen = true;
            measure.width = 1;
            measure.height = 1;
            devices->textMeasure_ = Engine::SdlRenderer::Create(measure, error);
            if (!devices->textMeasure_) {
                // Returning here also destroys the input and interface created above.
                return nullptr;
            }
        }
    } else {
        Engine::SdlRendererOptions rendererOptions;
        rendererOptions.offscreen = options.screenshot.has_value();
        rendererOptions.width = setup.width;
        rendererOptions.height = setup.height;
        // The game's back key closes windows and pauses (the menu's quits); a replay stops on Escape.
        rendererOptions.escapeQuits = options.replay.has_value();
        auto sdl = Engine::SdlRenderer::Create(rendererOptions, error);
        if (!sdl) {
            return nullptr;
        }
        if (!rendererOptions.offscreen) {
            // Taken before the move below empties sdl; renderer_ then owns the same object, so the
            // pointer stays valid as long as it does.
            devices->window_ = sdl.get();
        }
        devices->renderer_ = std::move(sdl);
    }
    // A fast headless run draws nothing, so its frames are not prepared for drawing either.
    if (!(options.fast && options.headless && !options.screenshot)) {
        // A headless run without fast gets the hook too, over the NullRenderer.
        devices->renderHook_ = std::make_unique<Engine::RenderHook>(runtime, *devices->renderer_);
    }
    // Sound only with a window: headless and screenshot runs stay silent. The device opens while the first
    // frames run.
    devices->audio_ = std::make_unique<Engine::AudioSystem>(Engine::AudioBackendFactory::CreateWithoutWaiting(
        options.headless || options.screenshot.has_value()));
    return devices;
}

// Defaulted here because the header only forward-declares the owned types, and unique_ptr needs
// them complete to delete them.
EngineDevices::~EngineDevices() = default;

void EngineDevices::PumpEvents() {
    if (window_ != nullptr) {
        window_->PumpEvents(events_.get());
    }
}

bool EngineDevices::hasWindow() const {
    return window_ != nullptr;
}

namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

int EngineDevices::FramesPerSecond(int target) {
    if (window_ == nullptr) {
        return target;
    }
    const double now = SteadySeconds();
    // Compares running totals: if the count goes from 12 to 15 between calls, this is true; if it
    // is still 15 at the next call, false.
    const bool input = window_->eventsSeen() != eventsObserved_;
    eventsObserved_ = window_->eventsSeen();
    pacer_.Observe(now, input, window_->lastChange());
    return pacer_.FramesPerSecond(target, now);
}

void EngineDevices::WaitForFrame(std::chrono::steady_clock::time_point due) {
    // Reads the clock again, since idleness depends on the present moment.
    if (window_ != nullptr && pacer_.IsIdle(SteadySeconds())) {
        window_->WaitForEvent(due);
        return;
    }
    // Returns at once when due has already passed.
    std::this_thread::sleep_until(due);
}

bool EngineDevices::SaveScreenshot(const std::string& file) {
    return renderer_->SaveScreenshot(file);
}

} // namespace Game::App
