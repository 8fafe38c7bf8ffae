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
/// ones). Hit tests walk the same list from its end. The lists are found again only when the hierarchy
/// changed (HierarchyVersion).
class CanvasDrawOrder {
public:
    /// Enabled canvases that sort on their own, in drawing order.
    static std::vector<Canvas*> SortedCanvases(const SceneManager& scenes);
    /// Enabled graphics of active objects, first drawn first.
    static std::vector<Graphic*> Graphics(const SceneManager& scenes);
    /// The graphics that belong to `canvas` itself (not to canvases inside it that sort on their own).
    static std::vector<Graphic*> GraphicsOf(const Canvas& canvas);
    /// The same list as GraphicsOf, kept by the canvas until the hierarchy or the sorting of a canvas inside
    /// it changes; valid until then.
    static const std::vector<Graphic*>& OwnGraphicsOf(const Canvas& canvas);
};

} // namespace Engine::UI
