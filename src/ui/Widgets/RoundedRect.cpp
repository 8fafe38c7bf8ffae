/*
 * Builds a triangle mesh for a rectangle. The radii are first cleaned and fitted to the sides,
 * then each corner gets a single vertex or a fan of triangles, and last the middle and the four
 * side strips are filled. The CornerIndices kept for each corner let that last step join sharp and
 * round corners alike. The canvas scale sets the number of arc segments and how far the arc is
 * pulled in for the fade, so both follow the size on screen.
 */
#include "ui/Widgets/RoundedRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Game::UI {

using Engine::Vector2;
using Engine::Vector3;

namespace {

/// Where one corner's triangles start and end in the mesh.
struct CornerIndices {
    std::uint32_t first = 0;    ///< The fan's centre, or the corner itself when it is sharp.
    std::uint32_t arcStart = 0; ///< The arc's first vertex (the first index for a sharp corner).
    std::uint32_t arcEnd = 0;   ///< The arc's last vertex.
};

/// A point at `angle` around `centre`: angle 0 points up, π/2 right.
Vector3 AtAngle(Vector2 centre, float angle, float distance) {
    return {centre.x + std::sin(angle) * distance, centre.y + std::cos(angle) * distance, 0.0f};
}

/// Scales both radii of a side down when they need more than the side's length.
void FitSide(float& a, float& b, float length) {
    const float sum = a + b;
    // One factor for both keeps their ratio: 30 and 90 on a side of 60 become 15 and 45. The
    // second test keeps a zero sum out of the division.
    if (sum > length && sum > 0.0f) {
        const float fit = length / sum;
        a *= fit;
        b *= fit;
    }
}

} // namespace

void RoundedRect::SetRadius(float commonRadius) {
    radius = {commonRadius};
}

void RoundedRect::SetRadius(float rightTop, float leftTop, float leftBottom, float rightBottom) {
    radius = {rightTop, leftTop, leftBottom, rightBottom};
}

float RoundedRect::CurrentUnitsPerPixel() const {
    const Engine::UI::Canvas* root = canvas();
    const float scale = root == nullptr ? 1.0f : root->scaleFactor();
    // A scale factor of 2 gives 0.5 units per pixel; zero or less falls back to 1 rather than
    // being divided by.
    return scale > 0.0f ? 1.0f / scale : 1.0f;
}

void RoundedRect::UpdatePixelsPerUnit() {
    unitsPerPixel = CurrentUnitsPerPixel();
}

std::array<float, 4> RoundedRect::FittedRadii(float width, float height) const {
    const auto entry = [this](std::size_t index) {
        // Corners missing from a short list get 0. NaN has to be replaced before the clamp, which
        // would let it through; infinity becomes 0 too, not radiusMax.
        const float value = index < radius.size() ? radius[index] : 0.0f;
        return std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, radiusMax);
    };
    std::array<float, 4> radii{};
    for (std::size_t corner = 0; corner < radii.size(); ++corner) {
        radii[corner] = entry(IsSameRadius() ? 0 : corner);
    }
    // With positive sizes each call can only shrink radii, so a later side never undoes an earlier
    // one. Four radii of 60 on 100 × 50 become 50 after top and bottom, then 25 after left and
    // right.
    FitSide(radii[RT], radii[LT], width);  // top
    FitSide(radii[LB], radii[RB], width);  // bottom
    FitSide(radii[LT], radii[LB], height); // left
    FitSide(radii[RB], radii[RT], height); // right
    return radii;
}

void RoundedRect::OnPopulateMesh(Engine::UI::UIMesh& mesh) const {
    const Engine::UI::RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    const float pixel = CurrentUnitsPerPixel();
    const Engine::Rect area = rect->rect();
    const std::array<Vector2, 4> corners{Vector2{area.xMax(), area.yMax()}, Vector2{area.xMin(), area.yMax()},
                                         Vector2{area.xMin(), area.yMin()},
                                         Vector2{area.xMax(), area.yMin()}};
    // Inwards from each corner, one unit along each axis.
    const std::array<Vector2, 4> inwards{Vector2{-1.0f, -1.0f}, Vector2{1.0f, -1.0f}, Vector2{1.0f, 1.0f},
                                         Vector2{-1.0f, 1.0f}};
    const std::array<float, 4> radii = FittedRadii(area.width, area.height);
    const Engine::Color clear = color.WithAlpha(0.0f);

    std::array<CornerIndices, 4> indices{};
    for (int k = 0; k < 4; ++k) {
        const auto corner = static_cast<std::size_t>(k);
        const float r = radii[corner];
        // A sharp corner uses one vertex for all three indices, so the side triangles that name it
        // twice have no area.
        if (r <= radiusMin) {
            const std::uint32_t point = mesh.AddVertex(Vector3(corners[corner]), color);
            indices[corner] = {point, point, point};
            continue;
        }
        const Vector2 centre = corners[corner] + inwards[corner] * r;
        // The count grows with the square root of the radius in pixels and is at least 1: 100
        // pixels give floor(7.85) + 1 = 8 segments.
        const auto n = static_cast<int>(std::floor(std::sqrt(r / pixel) * quarterPi)) + 1;
        const float kf = static_cast<float>(k);
        Vector3 hub(centre);
        if (!IsSameRadius()) {
            // With separate radii the hub moves half a radius from the arc's centre towards the
            // corner, at 45° for corner 0 and −45° for corner 1.
            hub = AtAngle(centre, (0.5f - kf) * halfPi, r * 0.5f);
        }
        const std::uint32_t first = mesh.AddVertex(hub, color);
        for (int i = 0; i <= n; ++i) {
            // Each arc is a clockwise quarter turn: 0° to 90° for corner 0, −90° to 0° for corner
            // 1. So an arc starts on the side shared with the next corner and ends on the one
            // shared with the previous.
            const float angle = (static_cast<float>(i) / static_cast<float>(n) - kf) * halfPi;
            const bool end = i == 0 || i == n;
            // Inner points step back one pixel to make room for the fade; the two end points stay
            // at the full radius to meet the straight sides.
            const float distance = smoothEdge && !end ? r - pixel : r;
            mesh.AddVertex(AtAngle(centre, angle, distance), color);
        }
        for (int i = 0; i < n; ++i) {
            const auto step = static_cast<std::uint32_t>(i);
            mesh.AddTriangle(first, first + 1 + step, first + 2 + step);
        }
        if (smoothEdge) {
            // The tangents at neighbouring points of the circle meet at this distance: with r =
            // 100 and 8 segments, about 100.48.
            const float fringeDistance = r / std::cos(halfPi / (2.0f * static_cast<float>(n)));
            // The hub and n + 1 arc vertices were added before the fringe, hence the offset n + 2.
            const std::uint32_t fringe = first + 2 + static_cast<std::uint32_t>(n);
            for (int i = 0; i < n; ++i) {
                const float angle = ((static_cast<float>(i) + 0.5f) / static_cast<float>(n) - kf) * halfPi;
                mesh.AddVertex(AtAngle(centre, angle, fringeDistance), clear);
            }
            for (int i = 0; i < n; ++i) {
                const auto step = static_cast<std::uint32_t>(i);
                // Colour fades from the arc to the transparent fringe vertices. Each segment has
                // one triangle, and each inner arc point one more to close the gap: 8 segments
                // give 8 + 7.
                mesh.AddTriangle(first + 1 + step, fringe + step, first + 2 + step);
                if (i + 1 < n) {
                    mesh.AddTriangle(fringe + step, fringe + step + 1, first + 2 + step);
                }
            }
        }
        indices[corner] = {first, first + 1, first + 1 + static_cast<std::uint32_t>(n)};
    }

    const auto& rt = indices[RT];
    const auto& lt = indices[LT];
    const auto& lb = indices[LB];
    const auto& rb = indices[RB];
    mesh.AddTriangle(lb.first, lt.first, rt.first);
    mesh.AddTriangle(rt.first, rb.first, lb.first);
    // Each side from corner k to k + 1: RT→LT (top), LT→LB (left), LB→RB (bottom), RB→RT (right).
    for (std::size_t k = 0; k < 4; ++k) {
        const CornerIndices& from = indices[k];
        const CornerIndices& to = indices[(k + 1) % 4];
        // These two triangles fill the strip between the two hubs and the edge of the rectangle.
        // Between two sharp corners both are empty, as the middle already reaches the edge.
        mesh.AddTriangle(from.first, to.first, from.arcStart);
        mesh.AddTriangle(from.arcStart, to.arcEnd, to.first);
    }
}

} // namespace Game::UI
