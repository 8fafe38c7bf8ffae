#pragma once

namespace Engine {
class SceneManager;
}

namespace Engine::UI {

/// Lays out every enabled root canvas of the loaded scenes (layout groups, size fitters, rectangles) in
/// which something changed since its last pass. The interface system runs it once a frame before drawing;
/// drawing and the raycaster run it again before they read the layout, which costs nothing when nothing
/// moved in between.
class CanvasUpdater {
public:
    static void UpdateAll(SceneManager& scenes);
};

} // namespace Engine::UI
