#pragma once

#include "engine/render/PixelProbe.h"
#include "engine/render/SdlRenderer.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace TestSupport {

/// Draws frames offscreen on the default 540 × 960 window and reads them back as pictures. The picture is
/// written to the temporary folder and removed again, unless TW_KEEP_SCREENSHOTS=<folder> keeps it there
/// for a look.
class OffscreenShot {
public:
    explicit OffscreenShot(const std::string& name) {
        Engine::SdlRendererOptions options;
        options.offscreen = true;
        renderer = Engine::SdlRenderer::Create(options, error);
        const char* keep = std::getenv("TW_KEEP_SCREENSHOTS");
        keep_ = keep != nullptr && *keep != '\0';
        file = (keep_ ? std::filesystem::path(keep) : std::filesystem::temp_directory_path()) /
               ("tw_screenshot_" + name + ".png");
    }
    ~OffscreenShot() {
        if (!keep_) {
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
        }
    }
    OffscreenShot(const OffscreenShot&) = delete;
    OffscreenShot& operator=(const OffscreenShot&) = delete;

    /// Draws the current frame and reads it back; nothing when the picture cannot be written.
    std::unique_ptr<RenderTests::PixelProbe> Shoot() {
        renderer->RenderFrame();
        if (!renderer->SaveScreenshot(file)) {
            return nullptr;
        }
        return std::make_unique<RenderTests::PixelProbe>(file);
    }

    std::unique_ptr<Engine::SdlRenderer> renderer; ///< nothing when it could not be made (see `error`)
    std::string error;
    std::filesystem::path file;

private:
    bool keep_ = false;
};

} // namespace TestSupport
