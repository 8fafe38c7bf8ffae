/*
 * Registers a Render-phase callback that renders a full frame, and uses the returned token to
 * remove it on destruction.
 */
#include "engine/render/RenderHook.h"

#include "engine/core/Runtime.h"
#include "engine/render/IRenderer.h"

namespace Engine {

RenderHook::RenderHook(Runtime& runtime, IRenderer& renderer)
    : runtime_(runtime),
      token_(runtime.AddFrameHook(FramePhase::Render, [&renderer] { renderer.RenderFrame(); })) {}

RenderHook::~RenderHook() {
    runtime_.RemoveFrameHook(token_);
}

} // namespace Engine
