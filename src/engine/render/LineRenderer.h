#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/WorldRenderer.h"

#include <vector>

namespace Engine {

/// A strip of line segments through a list of points (lightning arcs, aim lines), drawn facing the
/// camera with a width in world units that narrows with distance.
class LineRenderer final : public WorldRenderer {
public:
    LineRenderer() : WorldRenderer(Kind::Line) {}

    /// Points in world space, or in the object's space when `useWorldSpace` is false.
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// New points start at the origin.
    void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<std::size_t>(count)); }
    /// Out-of-range indices are ignored.
    void SetPosition(int index, Vector3 position) {
        if (index >= 0 && index < positionCount()) {
            positions_[static_cast<std::size_t>(index)] = position;
        }
    }
    Vector3 GetPosition(int index) const {
        return index >= 0 && index < positionCount() ? positions_[static_cast<std::size_t>(index)]
                                                     : Vector3::Zero();
    }
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& positions() const { return positions_; }

private:
    std::vector<Vector3> positions_;
};

} // namespace Engine
