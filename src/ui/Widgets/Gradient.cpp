/*
 * Recolours the vertices of a mesh from a colour curve. ModifyMesh measures the bounds in a first
 * pass, then maps each vertex to u and v inside them, reduces the pair to one number through
 * CurvePosition and samples the gradient there.
 */
#include "ui/Widgets/Gradient.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Game::UI {

float Gradient::CurvePosition(Style style, float u, float v, Engine::Vector2 pivot) {
    switch (style) {
    case Style::Horizontal:
        return u;
    case Style::Vertical:
        return v;
    case Style::Diagonal:
        return (u + v) * 0.5f;
    case Style::Codiagonal:
        // Using 1 - v flips the vertical axis: top-left (0, 1) gives 0 and bottom-right (1, 0)
        // gives 1.
        return (u + 1.0f - v) * 0.5f;
    case Style::Radial:
        // Corners reach about 1.41; Evaluate clamps that to 1, so they take the curve's end
        // colour.
        return std::hypot(2.0f * u - 1.0f, 2.0f * v - 1.0f);
    case Style::Angular: {
        constexpr float twoPi = 6.28318530718f;
        float t = std::atan2(v - pivot.y, u - pivot.x) / twoPi;
        // atan2 yields -0.5 to 0.5 of a turn. Subtracting the floor wraps the negative half, so
        // straight down, -0.25, becomes 0.75.
        t -= std::floor(t);
        return std::clamp(t, 0.0f, 1.0f);
    }
    }
    throw std::logic_error(fmt::format("{0} = {1}", "Style", static_cast<int>(style)));
}

void Gradient::ModifyMesh(Engine::UI::UIMesh& mesh) {
    if (mesh.vertices.empty()) {
        min = max = {};
        normalizer = {1.0f, 1.0f};
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the bounds when the
    // mesh lies away from it.
    min = max = {mesh.vertices.front().position.x, mesh.vertices.front().position.y};
    for (const Engine::UI::UIVertex& vertex : mesh.vertices) {
        min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
        max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
    }
    // The minimum size of one unit prevents division by zero on a flat mesh. A mesh 0.5 wide
    // therefore covers only u from 0 to 0.5.
    normalizer = {1.0f / std::max(1.0f, max.x - min.x), 1.0f / std::max(1.0f, max.y - min.y)};
    const auto* rect = GetComponent<Engine::UI::RectTransform>();
    const Engine::Vector2 pivot = rect == nullptr ? Engine::Vector2{0.5f, 0.5f} : rect->pivot();
    for (Engine::UI::UIVertex& vertex : mesh.vertices) {
        const float u = (vertex.position.x - min.x) * normalizer.x;
        const float v = (vertex.position.y - min.y) * normalizer.y;
        const Engine::Color curve = gradient.Evaluate(CurvePosition(style, u, v, pivot));
        vertex.color = {curve.r, curve.g, curve.b, vertex.color.a};
    }
}

} // namespace Game::UI
