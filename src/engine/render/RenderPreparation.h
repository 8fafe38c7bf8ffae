#pragma once

#include "engine/render/RenderList.h"

namespace Engine {

class Camera;
class SceneManager;

/// Builds what a frame draws, without drawing: the world through the main camera, then the interface.
/// Pure with respect to the scene (it only lays out the canvases, as drawing would), so it runs the same
/// headless, in tests and in benchmarks.
class RenderPreparation {
public:
    /// The frame of the current runtime: its active and persistent scenes, the main camera and the screen.
    static void Prepare(RenderList& out);
    /// The frame of the scenes as `camera` sees them; without a camera only the interface is drawn.
    static void Prepare(const SceneManager& scenes, const Camera* camera, Vector2 screenSize,
                        RenderList& out);
};

} // namespace Engine
