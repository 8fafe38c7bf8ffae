#pragma once

#include "engine/core/FramePhase.h"

namespace Engine {

class IRenderer;
class Runtime;

/// Renders a frame with `renderer` at the end of every frame of `runtime` (its Render phase) while it
/// lives. Both must outlive it.
class RenderHook {
public:
    RenderHook(Runtime& runtime, IRenderer& renderer);
    ~RenderHook();
    RenderHook(const RenderHook&) = delete;
    RenderHook& operator=(const RenderHook&) = delete;

private:
    Runtime& runtime_;
    FrameHookToken token_;
};

} // namespace Engine
