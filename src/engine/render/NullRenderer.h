#pragma once

#include "engine/render/IRenderer.h"

namespace Engine {

/// Draws nothing, but prepares every frame like a real renderer, so headless runs do the same work and
/// tests can read what would have been drawn.
class NullRenderer final : public IRenderer {
public:
    void BeginFrame() override {}
    void DrawScene() override;
    void EndFrame() override { ++framesRendered_; }
    const RenderList& lastFrame() const override { return frame_; }
    bool SaveScreenshot(const std::filesystem::path& file) override;

    int framesRendered() const { return framesRendered_; }

private:
    RenderList frame_;
    int framesRendered_ = 0;
};

} // namespace Engine
