#pragma once

#include "engine/render/RenderList.h"

#include <filesystem>

namespace Engine {

/// A place frames are drawn to. A frame is BeginFrame, DrawScene (prepares the current scene and draws
/// it), EndFrame (presents it); RenderFrame does all three.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void BeginFrame() = 0;
    virtual void DrawScene() = 0;
    virtual void EndFrame() = 0;

    /// What the last DrawScene prepared.
    virtual const RenderList& lastFrame() const = 0;

    /// Writes the last presented frame as a PNG file; false (logged) when this renderer keeps no
    /// pictures or the file cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    void RenderFrame() {
        BeginFrame();
        DrawScene();
        EndFrame();
    }
};

} // namespace Engine
