#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/ui/LayoutInputs.h"

#include <cstdint>

namespace Engine::UI {

class Canvas;
enum class RenderMode;

/// Whether the layout of one root canvas is up to date, so that the interface is laid out only when
/// something in it changed. A canvas is up to date when its last pass changed nothing (a pass that moved
/// something may move more in the next one, as a layout that settles over frames does) and since then
/// - no value of a rectangle or of its Transform changed (rectangles say so, see RectTransform),
/// - the shape of the hierarchy is the same (HierarchyVersion: objects, components, activity, order),
/// - the screen and the canvas's own settings are the same,
/// - the group, fitter, element and text values the pass read are the same (LayoutInputs).
/// The first three are enough for rectangles to be in place (IsSynced); a new pass needs all four.
///
/// A root canvas under another rectangle, or a root screen canvas under any Transform, depends on what
/// lies above it, which nothing watches: it is laid out every time.
class CanvasLayoutState {
public:
    /// A value of a rectangle (or of its Transform) in the canvas changed.
    void MarkChanged() {
        valid_ = false;
        changed_ = true;
    }

    /// Every rectangle the last pass placed is still in place.
    bool IsSynced(const Canvas& canvas) const;
    /// A new pass would place nothing differently.
    bool IsCurrent(const Canvas& canvas) const;
    /// Lays the canvas out now and keeps what the pass read.
    void Rebuild(Canvas& canvas);
    int passes() const { return passes_; }

private:
    struct Settings {
        int renderMode = -1;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0.0f;
        int screenWidth = 0;
        int screenHeight = 0;

        bool SameAs(const Settings& other) const;
    };

    static Settings Read(const Canvas& canvas);
    static bool IsTracked(const Canvas& canvas);

    bool valid_ = false;
    bool changed_ = false;
    std::uint64_t version_ = 0;
    int passes_ = 0;
    Settings settings_;
    LayoutInputs inputs_;
};

} // namespace Engine::UI
