#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/CanvasLayoutState.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Engine::UI {

class Graphic;
class RectTransform;

/// How a canvas is placed. Screen-overlay canvases cover the screen and are drawn above the world; the
/// camera mode is laid out the same way; a world-space canvas keeps its own Transform and size.
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a tree of interface elements (it needs a RectTransform on its object). A root screen
/// canvas covers the screen: its size in canvas units is the screen size divided by the scale factor,
/// and the scale factor fits the reference resolution to the screen, by width, by height or between
/// them (`matchWidthOrHeight` 0 = width, 1 = height, blended in log space). Canvases are drawn in the
/// order of their sorting order (lower first), then of the scene hierarchy. A canvas inside another
/// one belongs to it unless `overrideSorting` gives it an order of its own. A root canvas is laid out only
/// when something in it changed (CanvasLayoutState).
class Canvas final : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// The camera of a camera-mode or world-space canvas; empty for overlays.
    Ref<Camera> worldCamera;
    int sortingOrder = 0;
    bool overrideSorting = false;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 1.0f;

    /// No canvas above this one.
    bool isRootCanvas() const;
    /// The outermost canvas this one belongs to (itself when it is a root).
    Canvas& rootCanvas() const;
    /// Canvas units to screen pixels, from the root canvas.
    float scaleFactor() const;
    /// The canvas rectangle in canvas units (a screen canvas: the screen divided by the scale factor).
    Vector2 size() const;
    /// The order this canvas is drawn in: its own when it is a root or overrides sorting, else that of
    /// the canvas it belongs to.
    int renderOrder() const;
    /// Draws on its own (a root, or an override of the sorting).
    bool isSortingRoot() const { return isRootCanvas() || overrideSorting; }

    RectTransform* rectTransform() const;

    /// A new root object with a RectTransform and a screen-overlay Canvas of that sorting order, in the
    /// active scene (or under `parent`).
    static Canvas& Create(std::string name, int sortingOrder = 0, Transform* parent = nullptr);

    /// Lays out every canvas of the current runtime in which something changed since its last pass: layout
    /// groups, size fitters and rectangles.
    static void ForceUpdateCanvases();

    /// How many layout passes this root canvas has run (for tests and benchmarks).
    int layoutPasses() const { return layout_.passes(); }

protected:
    /// Places a root screen canvas at once, so children placed through their Transform right after
    /// their creation land where they are meant to.
    void Awake() override;

private:
    friend class CanvasDrawOrder;
    friend class CanvasLayoutState;
    friend class CanvasUpdater;
    friend class RectTransform;

    /// The canvases above, found once per shape of the hierarchy.
    struct Above {
        std::uint64_t version = 0;
        Canvas* parent = nullptr;
        Canvas* root = nullptr;
    };
    /// The last scale factor and what it was computed from.
    struct Scale {
        bool known = false;
        int renderMode = 0;
        Vector2 referenceResolution;
        float matchWidthOrHeight = 0.0f;
        int screenWidth = 0;
        int screenHeight = 0;
        float value = 1.0f;
    };
    /// The graphics this canvas draws itself, kept for one shape of the hierarchy. Whether a canvas inside
    /// it sorts on its own (and so draws its graphics itself) is a setting, kept in `nested` to be checked.
    struct OwnGraphics {
        std::uint64_t version = 0;
        std::vector<Graphic*> graphics;
        std::vector<std::pair<const Canvas*, bool>> nested;
    };

    const Above& above() const;
    /// A root screen canvas places its own Transform at the screen's centre, scaled to pixels.
    bool DrivesOwnRect() const { return isRootCanvas() && renderMode != RenderMode::WorldSpace; }
    void UpdateRootTransform() const;

    mutable Above above_;
    mutable Scale scale_;
    mutable OwnGraphics ownGraphics_;
    CanvasLayoutState layout_;
};

} // namespace Engine::UI
