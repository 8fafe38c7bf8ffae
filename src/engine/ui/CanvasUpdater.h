#pragma once

namespace Engine {
class SceneManager;
}

namespace Engine::UI {

/// Lays out every enabled root canvas of the loaded scenes (layout groups, size fitters, rectangles).
/// The interface system runs it once a frame before drawing; the raycaster before each hit test.
class CanvasUpdater {
public:
    static void UpdateAll(SceneManager& scenes);
};

} // namespace Engine::UI
