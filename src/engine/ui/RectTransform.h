#pragma once

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Engine::UI {

class Canvas;

/// The layout rectangle of an interface object, beside its Transform. The rectangle is placed relative
/// to the parent's rectangle: the anchors are fractions of the parent rectangle, the offsets (or the
/// anchored position and size delta) are in the parent's units, which are canvas units (1080 × 1920 for
/// a portrait reference canvas) below a canvas.
///
/// The Transform's local position always holds the pivot's place relative to the parent's pivot, so
/// the world position of an element under a screen-overlay canvas is its screen position in pixels.
/// Code that moves the Transform directly (a world-anchored label, a tween) moves the rectangle too:
/// the anchored position follows such a move the next time it is read.
///
/// Every real change of a rectangle's values or of its Transform tells the root canvas above that its
/// layout may be out of date, so a canvas where nothing changed is not laid out again (CanvasLayoutState).
/// The rectangle and canvases above it are looked up once per shape of the hierarchy (HierarchyVersion).
class RectTransform final : public Component {
public:
    RectTransform() = default;
    ~RectTransform() override;

    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    /// A new game object with a RectTransform, a child of `parent` (or a root of the active scene).
    static GameObject& CreateObject(std::string name, Transform* parent = nullptr);

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 value);
    /// The point the rectangle is placed, scaled and turned about, as a fraction of its own size.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 value);
    /// The pivot's offset from the anchor reference point (the anchors' box, interpolated by the pivot).
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    /// The size minus the anchors' box size.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 value);
    /// The lower-left corner's offset from anchorMin, and the upper-right corner's from anchorMax.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 value);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 value);

    /// The rectangle in its own units, relative to the pivot.
    Rect rect() const;
    Vector2 size() const;
    /// Keeps the anchors and changes the size along one axis.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors to one edge of the parent and places the rectangle `inset` units in from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    /// Corners in world space: bottom-left, top-left, top-right, bottom-right. Under a screen-overlay
    /// canvas these are screen pixels.
    std::array<Vector3, 4> GetWorldCorners() const;
    /// The smallest screen rectangle around the world corners (screen-overlay canvases).
    Rect ScreenRect() const;
    /// The rectangle in the units of the root canvas, from its bottom-left corner.
    Rect CanvasRect() const;
    /// Whether the screen point lies inside the rectangle (turned and scaled with the Transform).
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    /// The nearest canvas on this object or above it, or nullptr.
    Canvas* canvas() const;
    /// The parent's RectTransform, or nullptr.
    RectTransform* parentRect() const;

    /// Brings this rectangle's Transform, and those of its parents, in line with the layout now. Nothing to
    /// do when the last layout pass of its canvas placed it and nothing moved since.
    void ForceUpdateRectTransforms() const;

private:
    friend class Canvas;
    friend class LayoutRebuilder;

    /// What lies above the rectangle, found once per shape of the hierarchy.
    struct Links {
        std::uint64_t version = 0;
        RectTransform* parentRect = nullptr;
        Canvas* ownCanvas = nullptr;  ///< A canvas on this very object.
        Canvas* canvas = nullptr;     ///< The nearest canvas on this object or above (inactive ones too).
        Canvas* rootCanvas = nullptr; ///< The outermost canvas `canvas` belongs to.
    };

    /// Hears the moves of the rectangle's own Transform.
    class TransformWatch final : public ITransformObserver {
    public:
        explicit TransformWatch(const RectTransform& owner) : owner_(owner) {}
        void OnTransformChanged(TransformChange change) override;

    private:
        const RectTransform& owner_;
    };

    const Links& links() const;
    /// Starts hearing the Transform's moves (from the first write on).
    void Watch() const;
    /// Tells the root canvas above that its layout may be out of date.
    void MarkLayoutChanged() const;
    /// The last layout pass of the root canvas placed this rectangle and its parents, and nothing moved
    /// since: syncing them would change nothing.
    bool IsLaidOut() const;
    /// Writes a field; a real change (other bits) marks the layout.
    template <class Value>
    void Store(Value& field, const Value& value) const;
    void StoreWritten(Vector2 place) const;

    /// Adopts a move of the Transform made since the last write, then writes the layout place.
    void Sync() const;
    /// Writes the layout place of `anchoredPosition_` to the Transform, whatever moved it before.
    void WritePlace() const;
    Vector2 ParentSize() const;
    /// The parent rectangle's lower-left corner relative to the parent's pivot.
    Vector2 ParentRectMin() const;
    Vector2 AnchorReference() const;
    /// A root screen canvas sizes and places its own rectangle from the screen.
    const Canvas* DrivingCanvas() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    mutable Vector2 anchoredPosition_;
    /// The local position last written to the Transform; empty before the first write, when the
    /// Transform is taken as moved if it left the origin.
    mutable std::optional<Vector2> writtenLocal_;
    mutable Links links_;
    mutable TransformWatch watch_{*this};
    mutable bool watching_ = false;
};

} // namespace Engine::UI
