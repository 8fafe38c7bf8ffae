#pragma once

#include "engine/core/math/Vector2.h"

#include <utility>

namespace Engine::UI {
class RectTransform;
}

namespace Game::UI {

/// The four vectors that place a rectangle in its parent (anchors as fractions of the parent, offsets in
/// its units), as a value: to keep a layout, move between two layouts, or clamp one between two others.
struct RectGeometry {
    Engine::Vector2 anchorMin;
    Engine::Vector2 anchorMax;
    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;

    /// Covering the parent: anchors (0, 0)–(1, 1), no offsets.
    static const RectGeometry Full;

    RectGeometry() = default;
    /// The anchors (min x, min y, max x, max y), no offsets.
    RectGeometry(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY);
    /// The anchors, then the offsets (min x, min y, max x, max y).
    RectGeometry(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY, float offsetMinX,
                 float offsetMinY, float offsetMaxX, float offsetMaxY);
    explicit RectGeometry(const Engine::UI::RectTransform& rect);

    void Apply(Engine::UI::RectTransform& target) const;

    /// The anchors along one axis, (min, max).
    std::pair<float, float> AnchorX() const { return {anchorMin.x, anchorMax.x}; }
    std::pair<float, float> AnchorY() const { return {anchorMin.y, anchorMax.y}; }

    /// Moves the lower anchors to `value` without moving the rectangle in a parent of `parentSize`.
    void SetInvariantAnchorMin(Engine::Vector2 value, Engine::Vector2 parentSize);
    void SetInvariantAnchorMax(Engine::Vector2 value, Engine::Vector2 parentSize);

    /// The sum of the squared differences of both corners' places in a parent of `parentSize`.
    float SqrDistance(const RectGeometry& other, Engine::Vector2 parentSize) const;

    /// Keeps the anchors and clamps each offset between those of `min` and `max`, both taken to these
    /// anchors first without moving them.
    RectGeometry& Clamp(RectGeometry min, RectGeometry max, Engine::Vector2 parentSize);

    /// All eight numbers interpolated; Lerp clamps `t` to 0..1.
    static RectGeometry Lerp(const RectGeometry& source, const RectGeometry& target, float t);
    static RectGeometry LerpUnclamped(const RectGeometry& source, const RectGeometry& target, float t);

    bool operator==(const RectGeometry&) const = default;
};

} // namespace Game::UI
