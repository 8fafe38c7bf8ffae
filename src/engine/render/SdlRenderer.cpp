/*
 * Turns prepared frames into SDL draw calls and decides whether a frame needs drawing at all.
 * DrawScene prepares a list, compares it with the previous one and either skips the frame or
 * passes the list to Draw; EndFrame then presents it and ages the cached text. `drewThisFrame_`
 * links the two, so EndFrame must follow DrawScene. `pictureStale_` forces a draw when the target
 * may no longer show `frame_`, as after some window events or a direct call of Draw. Engine
 * coordinates have y up and SDL's have y down, so items are flipped against `height_`.
 */
#include "engine/render/SdlRenderer.h"

#include "engine/core/math/Mathf.h"
#include "engine/platform/ContentPath.h"
#include "engine/platform/PlatformLog.h"
#include "engine/render/FrameComparison.h"
#include "engine/render/RenderPreparation.h"
#include "engine/render/SdlImageLibrary.h"
#include "engine/render/SdlInputBridge.h"
#include "engine/render/SpriteTextureCache.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/TextMeasure.h"

#include <SDL.h>
#include <fmt/format.h>
#include <thread>

namespace Engine {
namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(Mathf::Clamp01(value) * 255.0f + 0.5f);
}

SDL_Color ToSdl(const Color& c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

} // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const SdlRendererOptions& options, std::string& error) {
    std::unique_ptr<SdlRenderer> renderer(new SdlRenderer());
    if (!renderer->Open(options, error)) {
        return nullptr;
    }
    return renderer;
}

bool SdlRenderer::Open(const SdlRendererOptions& options, std::string& error) {
    escapeQuits_ = options.escapeQuits;
    const int w = options.width > 0 ? options.width : Screen::DefaultWidth;
    const int h = options.height > 0 ? options.height : Screen::DefaultHeight;
    if (options.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_ == nullptr) {
            error = fmt::format("cannot create the offscreen picture: {0}", SDL_GetError());
            return false;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = fmt::format("cannot open a window: {0}", SDL_GetError());
            return false;
        }
        // Set as soon as SDL's video has started, so the destructor balances it even if a later
        // step fails.
        videoStarted_ = true;
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                   h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ == nullptr) {
            error = fmt::format("cannot open a window: {0}", SDL_GetError());
            return false;
        }
        const Uint32 flags =
            SDL_RENDERER_ACCELERATED | (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        renderer_ = SDL_CreateRenderer(window_, -1, flags);
        if (renderer_ == nullptr) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
        if (renderer_ == nullptr) {
            error = fmt::format("cannot draw into the window: {0}", SDL_GetError());
            return false;
        }
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    textures_ = std::make_unique<SpriteTextureCache>(
        *renderer_, options.artFolder.empty() ? ContentPath::Get("art") : options.artFolder);
    text_ = std::make_unique<TextRasterizer>(*renderer_, options.fontFile);
    if (text_->isAvailable()) {
        UI::TextMeasure::SetFunction(
            [text = text_.get()](std::string_view s, float fontSize) { return text->Measure(s, fontSize); });
    }
    UpdateOutputSize();
    return true;
}

// Releases in reverse order of dependence: the measure function first, as it points into `text_`,
// then the textures, which need a living renderer, then the renderer, and last the surface or
// window it drew into. The null checks also let a renderer be destroyed whose Open failed halfway.
SdlRenderer::~SdlRenderer() {
    if (text_ && text_->isAvailable()) {
        UI::TextMeasure::SetFunction({});
    }
    textures_.reset();
    text_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_ != nullptr) {
        SDL_FreeSurface(surface_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        // The last subsystem gone: let SDL release what it holds for the whole process (its D-Bus link).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }
}

// Asks the renderer, not the window, because on a high-density display a window has more pixels
// than points. A failed or empty answer falls back to the surface's size or the default.
void SdlRenderer::UpdateOutputSize() {
    if (SDL_GetRendererOutputSize(renderer_, &width_, &height_) != 0 || width_ <= 0 || height_ <= 0) {
        width_ = surface_ != nullptr ? surface_->w : Screen::DefaultWidth;
        height_ = surface_ != nullptr ? surface_->h : Screen::DefaultHeight;
    }
    Screen::SetResolution(width_, height_);
}

void SdlRenderer::PumpEvents(EventSystem* input) {
    if (window_ == nullptr) {
        return;
    }
    SDL_Event event;
    while (TakeEvent(event)) {
        ++eventsSeen_;
        // Refreshes the size before the event is handed on, because the bridge is given `width_`
        // and `height_` as the new screen size.
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            UpdateOutputSize();
        }
        if (event.type == SDL_WINDOWEVENT &&
            (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
             event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SHOWN ||
             event.window.event == SDL_WINDOWEVENT_RESTORED)) {
            pictureStale_ = true;
        }
        int ww = 0;
        int wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        SdlInputBridge::Handle(event, input, {static_cast<float>(ww), static_cast<float>(wh)},
                               {static_cast<float>(width_), static_cast<float>(height_)}, escapeQuits_);
    }
}

bool SdlRenderer::TakeEvent(SDL_Event& event) {
    if (waitedEvent_) {
        event = *waitedEvent_;
        waitedEvent_.reset();
        return true;
    }
    return SDL_PollEvent(&event) != 0;
}

// In window mode an event still held from an earlier wait ends the call at once, so it cannot be
// overwritten.
void SdlRenderer::WaitForEvent(std::chrono::steady_clock::time_point until) {
    if (window_ == nullptr) {
        std::this_thread::sleep_until(until);
        return;
    }
    // The event that ends the wait comes off the queue; it is kept for the next PumpEvents, first in line.
    while (!waitedEvent_) {
        // Rounds up, so 0.4 ms left becomes a wait of 1 ms rather than 0, which would end the wait
        // early. A timeout without an event goes round again and rechecks the clock.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        SDL_Event event;
        if (left <= 0) {
            return;
        }
        if (SDL_WaitEventTimeout(&event, static_cast<int>(left)) == 1) {
            waitedEvent_ = event;
        }
    }
}

void SdlRenderer::BeginFrame() {}

void SdlRenderer::DrawScene() {
    RenderPreparation::Prepare(next_);
    std::swap(frame_, next_);
    // After the swap `frame_` holds the new list and `next_` the previous one, hence the order of
    // the arguments. A stale picture skips the comparison and counts as Moving, because equal
    // lists would not prove that the target still shows them.
    lastChange_ = pictureStale_ ? FrameChange::Moving : FrameComparison::Compare(next_, frame_);
    drewThisFrame_ = lastChange_ != FrameChange::None;
    if (!drewThisFrame_) {
        ++framesSkipped_;
        return;
    }
    Draw(frame_);
    // Must come after Draw, which sets the flag.
    pictureStale_ = false;
    ++framesDrawn_;
}

void SdlRenderer::Draw(const RenderList& frame) {
    const SDL_Color clear = ToSdl(frame.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const auto& item : frame.world) {
        DrawItem(item);
    }
    for (const auto& item : frame.ui) {
        DrawItem(item);
    }
    pictureStale_ = true; // until DrawScene says it drew its own frame
}

void SdlRenderer::EndFrame() {
    if (!drewThisFrame_) {
        return; // the picture shown is this frame's; its glyph strings stay as they are
    }
    if (window_ != nullptr) {
        SDL_RenderPresent(renderer_);
    }
    text_->EndFrame();
}

void SdlRenderer::DrawItem(const RenderItem& item) {
    if (item.kind == RenderItem::Kind::Text) {
        DrawText(item);
        return;
    }
    if (item.vertices.empty() || item.indices.empty()) {
        return;
    }
    // Position and texture coordinate are both flipped: with a height of 600, y = 100 becomes 500,
    // and v = 0.25 becomes 0.75. `vertices_` and `indices_` are members, so their storage is
    // reused from item to item.
    const float h = static_cast<float>(height_);
    vertices_.clear();
    for (const auto& v : item.vertices) {
        vertices_.push_back({{v.position.x, h - v.position.y}, ToSdl(v.color), {v.uv.x, 1.0f - v.uv.y}});
    }
    indices_.assign(item.indices.begin(), item.indices.end());
    SDL_Texture* texture = item.texture.empty() ? nullptr : textures_->Get(item.texture);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::DrawText(const RenderItem& item) {
    const TextRasterizer::Glyphs glyphs = text_->Get(item.text, item.fontSize);
    if (glyphs.texture == nullptr) {
        return;
    }
    const SDL_Color c = ToSdl(item.color);
    // The glyphs are cached in white, so one texture serves every colour; the tint is set before
    // each copy because it stays on the texture.
    SDL_SetTextureColorMod(glyphs.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(glyphs.texture, c.a);
    // Glyph boxes are centred in the line box.
    const float top = item.bounds.yMax() - (item.bounds.height - static_cast<float>(glyphs.height)) * 0.5f;
    // `top` is the text's upper edge with y up: a box 40 high ending at 140 with glyphs 30 high
    // gives 140 - 5 = 135, which in a picture 600 high lies 465 below SDL's top edge.
    const SDL_FRect target{item.bounds.x, static_cast<float>(height_) - top, static_cast<float>(glyphs.width),
                           static_cast<float>(glyphs.height)};
    SDL_RenderCopyF(renderer_, glyphs.texture, nullptr, &target);
}

SDL_Surface* SdlRenderer::CapturePixels() {
    if (surface_ != nullptr) {
        // Converting makes a new surface even when the format matches, so the caller can free the
        // result without touching the target.
        return SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGBA32, 0);
    }
    // A window's back buffer is undefined after presenting: draw the last frame again and read it.
    Draw(frame_);
    // A failed read frees the copy and returns null. The redraw above leaves `pictureStale_` set,
    // so the next DrawScene draws again.
    SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (copy != nullptr &&
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, copy->pixels, copy->pitch) != 0) {
        SDL_FreeSurface(copy);
        copy = nullptr;
    }
    return copy;
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    std::string error;
    const SdlImageLibrary* images = SdlImageLibrary::Get(error);
    // No pixels are captured when the library is missing; the log then takes its reason from
    // `error`, otherwise from SDL.
    SDL_Surface* pixels = images != nullptr ? CapturePixels() : nullptr;
    const bool saved = pixels != nullptr && images->savePng(pixels, file.string().c_str()) == 0;
    if (!saved) {
        PlatformLog::ClassMessage(LogType::Error, "SdlRenderer",
                                  fmt::format("cannot save the screenshot {0}: {1}", file.string(),
                                              images != nullptr ? std::string(SDL_GetError()) : error));
    }
    if (pixels != nullptr) {
        SDL_FreeSurface(pixels);
    }
    return saved;
}

} // namespace Engine
