/*
 * Prepares each frame into its own list without drawing it, so lastFrame() shows what the latest
 * DrawScene produced, and refuses screenshots with a logged error.
 */
#include "engine/render/NullRenderer.h"

#include "engine/platform/PlatformLog.h"
#include "engine/render/RenderPreparation.h"

namespace Engine {

void NullRenderer::DrawScene() {
    RenderPreparation::Prepare(frame_);
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    PlatformLog::ClassMessage(LogType::Error, "NullRenderer",
                              "cannot save " + file.string() + ": headless runs draw no pictures");
    return false;
}

} // namespace Engine
