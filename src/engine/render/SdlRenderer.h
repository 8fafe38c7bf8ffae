#pragma once

#include "engine/core/Camera.h"
#include "engine/render/FrameComparison.h"
#include "engine/render/IRenderer.h"

#include <SDL_events.h>
#include <SDL_stdinc.h>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;
struct SDL_Vertex;

namespace Engine {

class EventSystem;
class SpriteTextureCache;
class TextRasterizer;

struct SdlRendererOptions {
    /// Draw into a picture in memory with the software renderer: no display needed.
    bool offscreen = false;
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    std::string title = "Tilewarden";
    bool vsync = true;
    /// Where pictures are read from; empty: content/art.
    std::filesystem::path artFolder;
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// Escape asks the application to quit; off when the game gives the key a meaning of its own (it still
    /// reaches the input as a key).
    bool escapeQuits = true;
};

/// Draws frames with SDL2: into a resizable window, or offscreen into a surface (software renderer), so a
/// picture of any frame can be taken with or without a display. While it lives it sets the screen size
/// and gives the interface its text measure.
///
/// A frame that draws the same picture as the one already shown (FrameComparison) is neither drawn nor
/// presented again: an idle screen costs the preparation of its frame only. The window shows the last
/// presented picture meanwhile; when the window system asks for it again (exposed, resized) the next frame
/// is drawn in any case.
class SdlRenderer final : public IRenderer {
public:
    /// Opens the window or the offscreen surface; on failure returns nothing and sets `error` to a
    /// sentence with SDL's own reason.
    static std::unique_ptr<SdlRenderer> Create(const SdlRendererOptions& options, std::string& error);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void BeginFrame() override;
    void DrawScene() override;
    void EndFrame() override;
    const RenderList& lastFrame() const override { return frame_; }
    bool SaveScreenshot(const std::filesystem::path& file) override;

    /// Draws a prepared frame (tests, tools).
    void Draw(const RenderList& frame);

    /// Window mode: hands the window's pending events to `input` (may be null) and handles quit and
    /// resizes. Call once before each frame. Offscreen: nothing to do.
    void PumpEvents(EventSystem* input);

    bool isOffscreen() const { return window_ == nullptr; }
    /// Drawing size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }

    /// A copy of the last frame's pixels (RGBA32); the caller frees it with SDL_FreeSurface.
    SDL_Surface* CapturePixels();

    /// Frames drawn and presented, and frames left out because the picture was already shown.
    int framesDrawn() const { return framesDrawn_; }
    int framesSkipped() const { return framesSkipped_; }
    /// What the last frame changed on the screen (FrameComparison::Compare); None when it was skipped.
    FrameChange lastChange() const { return lastChange_; }
    /// Window events handed on so far (input, window changes).
    long long eventsSeen() const { return eventsSeen_; }
    /// Window mode: returns once an event comes or at `until`, whichever is first; the next PumpEvents hands
    /// that event on first. Offscreen: sleeps until then.
    void WaitForEvent(std::chrono::steady_clock::time_point until);

private:
    SdlRenderer() = default;
    bool Open(const SdlRendererOptions& options, std::string& error);
    void UpdateOutputSize();
    /// The event WaitForEvent took, else the next on the queue.
    bool TakeEvent(SDL_Event& event);
    void DrawItem(const RenderItem& item);
    void DrawText(const RenderItem& item);

    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr; ///< The offscreen target.
    SDL_Renderer* renderer_ = nullptr;
    bool videoStarted_ = false;
    bool escapeQuits_ = true;
    std::unique_ptr<SpriteTextureCache> textures_;
    std::unique_ptr<TextRasterizer> text_;
    int width_ = 0;
    int height_ = 0;
    RenderList frame_;
    RenderList next_;
    bool pictureStale_ = true; ///< The picture may differ from `frame_`: draw the next frame in any case.
    bool drewThisFrame_ = false;
    FrameChange lastChange_ = FrameChange::Moving;
    long long eventsSeen_ = 0;
    std::optional<SDL_Event> waitedEvent_; ///< Taken off the queue by WaitForEvent, not handed on yet.
    int framesDrawn_ = 0;
    int framesSkipped_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace Engine
