/*
 * Turns an image's settings into vertices and triangles for the UI mesh. OnPopulateMesh takes the
 * element's rectangle and follows one path per image type: a single quad, up to nine quads for a
 * sliced image, or a partial shape for a filled one. A radial fill becomes a fan of triangles from
 * the centre to the outline, with the two helpers supplying the outline points and their texture
 * coordinates.
 */
#include "engine/ui/Image.h"

#include "engine/core/math/Mathf.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine::UI {

namespace {

/// Where the ray from the rectangle's centre at `radians` leaves the rectangle.
Vector2 BoundaryPoint(const Rect& area, float radians) {
    const Vector2 center = area.center();
    const Vector2 half = area.size() * 0.5f;
    const Vector2 direction{std::cos(radians), std::sin(radians)};
    // The ray stops at whichever side it meets first. For a 4 by 2 rectangle at 45 degrees, t is
    // min(2.83, 1.41), so the point lies (1, 1) from the centre. A component near zero is left out
    // to avoid dividing by it; sine and cosine are not both near zero, so t ends up finite.
    float t = std::numeric_limits<float>::infinity();
    if (std::fabs(direction.x) > 1e-9f) {
        t = std::min(t, half.x / std::fabs(direction.x));
    }
    if (std::fabs(direction.y) > 1e-9f) {
        t = std::min(t, half.y / std::fabs(direction.y));
    }
    return center + direction * t;
}

Vector2 UvOf(const Rect& area, Vector2 point) {
    return {area.width > 0.0f ? (point.x - area.x) / area.width : 0.0f,
            area.height > 0.0f ? (point.y - area.y) / area.height : 0.0f};
}

} // namespace

void Image::OnPopulateMesh(UIMesh& mesh) const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) {
        return;
    }
    const Rect area = rect->rect();
    switch (type) {
    case Type::Simple:
        mesh.AddQuad(area.min(), area.max(), color);
        break;
    case Type::Sliced:
        AddSliced(mesh, area);
        break;
    case Type::Filled:
        AddFilled(mesh, area);
        break;
    }
}

void Image::AddSliced(UIMesh& mesh, const Rect& area) const {
    // Borders wider than the rectangle shrink in proportion, so the corners never overlap.
    float left = std::max(0.0f, border.left);
    float right = std::max(0.0f, border.right);
    float bottom = std::max(0.0f, border.bottom);
    float top = std::max(0.0f, border.top);
    // With a width of 30 and borders of 20 and 40, fit is 0.5 and the borders become 10 and 20.
    if (left + right > area.width && left + right > 0.0f) {
        const float fit = area.width / (left + right);
        left *= fit;
        right *= fit;
    }
    if (bottom + top > area.height && bottom + top > 0.0f) {
        const float fit = area.height / (bottom + top);
        bottom *= fit;
        top *= fit;
    }
    const std::array<float, 4> xs{area.xMin(), area.xMin() + left, area.xMax() - right, area.xMax()};
    const std::array<float, 4> ys{area.yMin(), area.yMin() + bottom, area.yMax() - top, area.yMax()};
    // The texture cuts keep their full fractions even when the borders were shrunk above, so a
    // squeezed corner still shows its whole part of the sprite.
    const std::array<float, 4> us{0.0f, spriteBorder.left, 1.0f - spriteBorder.right, 1.0f};
    const std::array<float, 4> vs{0.0f, spriteBorder.bottom, 1.0f - spriteBorder.top, 1.0f};
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A strip without extent, such as a side whose border is zero, adds no quad.
            if (xs[column + 1] - xs[column] <= 0.0f || ys[row + 1] - ys[row] <= 0.0f) {
                continue;
            }
            mesh.AddQuad({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}, color, {us[column], vs[row]},
                         {us[column + 1], vs[row + 1]});
        }
    }
}

void Image::AddFilled(UIMesh& mesh, const Rect& area) const {
    const float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0.0f) {
        return;
    }
    Vector2 min = area.min();
    Vector2 max = area.max();
    Vector2 uvMin{0.0f, 0.0f};
    Vector2 uvMax{1.0f, 1.0f};
    switch (fillMethod) {
    case FillMethod::Horizontal:
        // The texture is cut by the same fraction as the rectangle, so the sprite is uncovered
        // rather than squeezed. For a width of 200 and an amount of 0.25, origin 1 keeps the last
        // 50 units with u from 0.75 to 1. Any origin other than 1 fills from the left.
        if (fillOrigin == 1) {
            min.x = max.x - area.width * amount;
            uvMin.x = 1.0f - amount;
        } else {
            max.x = min.x + area.width * amount;
            uvMax.x = amount;
        }
        mesh.AddQuad(min, max, color, uvMin, uvMax);
        break;
    case FillMethod::Vertical:
        if (fillOrigin == 1) {
            min.y = max.y - area.height * amount;
            uvMin.y = 1.0f - amount;
        } else {
            max.y = min.y + area.height * amount;
            uvMax.y = amount;
        }
        mesh.AddQuad(min, max, color, uvMin, uvMax);
        break;
    case FillMethod::Radial360:
        AddRadial(mesh, area, amount);
        break;
    }
}

void Image::AddRadial(UIMesh& mesh, const Rect& area, float amount) const {
    if (amount >= 1.0f) {
        mesh.AddQuad(area.min(), area.max(), color);
        return;
    }
    const float originAngles[] = {-90.0f, 0.0f, 90.0f, 180.0f};
    const float start = originAngles[std::clamp(fillOrigin, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counterclockwise, so a clockwise fill has a negative sweep.
    const float sweep = 2.0f * Mathf::Pi * amount * (fillClockwise ? -1.0f : 1.0f);
    // Angles of the outline: the start, every corner inside the sweep, the end.
    std::vector<float> angles{start};
    const Vector2 half = area.size() * 0.5f;
    // Without the corners, the triangles would cut straight across them instead of following the
    // outline.
    const float cornerAngles[] = {std::atan2(half.y, half.x), std::atan2(half.y, -half.x),
                                  std::atan2(-half.y, -half.x), std::atan2(-half.y, half.x)};
    std::vector<float> inside;
    for (float corner : cornerAngles) {
        // Distance from the start along the sweep direction, in [0, 2π).
        float along = (corner - start) * (fillClockwise ? -1.0f : 1.0f);
        // fmod keeps the sign of its first argument, so a negative remainder is lifted by one
        // turn.
        along = std::fmod(along, 2.0f * Mathf::Pi);
        if (along < 0.0f) {
            along += 2.0f * Mathf::Pi;
        }
        // Both comparisons are strict because the start and end angles are added separately. On a
        // square filled clockwise by half from the bottom, the corners at 45 and 135 degrees along
        // the sweep are kept, giving four outline points and three triangles.
        if (along > 0.0f && along < std::fabs(sweep)) {
            inside.push_back(along);
        }
    }
    std::sort(inside.begin(), inside.end());
    for (float along : inside) {
        angles.push_back(start + along * (fillClockwise ? -1.0f : 1.0f));
    }
    angles.push_back(start + sweep);

    const Vector2 center = area.center();
    const std::uint32_t hub = mesh.AddVertex(Vector3(center), color, UvOf(area, center));
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        const Vector2 point = BoundaryPoint(area, angles[i]);
        const std::uint32_t index = mesh.AddVertex(Vector3(point), color, UvOf(area, point));
        if (i > 0) {
            mesh.AddTriangle(hub, previous, index);
        }
        previous = index;
    }
}

} // namespace Engine::UI
