#pragma once

#include <vector>

namespace Engine {
class SceneManager;
}

namespace Engine::UI {

class Canvas;
class Graphic;

/// The order interface elements are drawn in: canvases that sort on their own by their render order
/// (lower first; equal orders keep the scene order, active scene before the one that survives loads),
/// and within a canvas the hierarchy order (parents before children, earlier siblings before later
/// ones). Hit tests walk the same list from its end.
class CanvasDrawOrder {
public:
    /// Enabled canvases that sort on their own, in drawing order.
    static std::vector<Canvas*> SortedCanvases(const SceneManager& scenes);
    /// Enabled graphics of active objects, first drawn first.
    static std::vector<Graphic*> Graphics(const SceneManager& scenes);
    /// The graphics that belong to `canvas` itself (not to canvases inside it that sort on their own).
    static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);
};

} // namespace Engine::UI
