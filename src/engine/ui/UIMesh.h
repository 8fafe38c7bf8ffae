#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

/// One vertex of an interface mesh: position in the element's own units (relative to its pivot),
/// colour, and texture coordinate in the sprite (0..1, origin bottom-left).
struct UIVertex {
    Vector3 position;
    Color color;
    Vector2 uv;
};

/// The triangles an element is drawn with; renderers turn the positions into screen pixels with the
/// element's Transform and multiply the colours by the element's tint and group opacity.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices; ///< Three per triangle.

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    std::uint32_t AddVertex(Vector3 position, Color color, Vector2 uv = {}) {
        vertices.push_back({position, color, uv});
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        indices.insert(indices.end(), {a, b, c});
    }
    /// Corners bottom-left, top-left, top-right, bottom-right.
    void AddQuad(Vector2 min, Vector2 max, Color color, Vector2 uvMin = {0.0f, 0.0f},
                 Vector2 uvMax = {1.0f, 1.0f}) {
        const std::uint32_t first = AddVertex({min.x, min.y, 0.0f}, color, uvMin);
        AddVertex({min.x, max.y, 0.0f}, color, {uvMin.x, uvMax.y});
        AddVertex({max.x, max.y, 0.0f}, color, uvMax);
        AddVertex({max.x, min.y, 0.0f}, color, {uvMax.x, uvMin.y});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
    std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// A component beside a graphic that changes its mesh after the graphic built it (gradients, shadows).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(UIMesh& mesh) = 0;
};

} // namespace Engine::UI
