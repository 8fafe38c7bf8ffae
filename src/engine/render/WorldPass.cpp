/*
 * Turns the enabled world renderers into textured triangles in screen pixels. Collect makes one
 * Projector per call and passes each renderer to the From function for its kind, which fills a
 * Sortable with geometry and sort keys. A false result drops the renderer and counts it as culled.
 * The remaining entries are sorted by layer, order and depth, and their items are moved into the
 * output list in that order, so the position in the list carries the drawing order.
 */
#include "engine/render/WorldPass.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/animation/Animator.h"
#include "engine/core/math/Mathf.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpritePose.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Sort keys beside the item they order. Collect copies just the depth into the finished item;
// layer and order have done their work once the list is sorted.
struct Sortable {
    int layer = 0; ///< 0 ground, 1 standing.
    int order = 0;
    float depth = 0.0f;
    RenderItem item;
};

class Projector {
public:
    Projector(const Camera& camera, Vector2 screen) : camera_(camera), screen_(screen) {
        // Half the visible height in world units: the orthographic size itself, or for perspective
        // the half height at distance 1. A 90 degree field of view gives tan(45) = 1, so a screen
        // 1080 pixels high has 540 pixels per unit at depth 1.
        const float halfHeight = camera.orthographic ? camera.orthographicSize
                                                     : std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
        pixelsPerUnit_ = halfHeight > 0.0f ? screen.y * 0.5f / halfHeight : 0.0f;
    }

    /// Screen point (x, y in pixels, z distance in front); false when behind the near plane.
    bool Project(Vector3 world, Vector3& screen) const {
        screen = camera_.WorldToScreenPoint(world);
        // Points beyond the far plane fail too. The screen point has been written by then,
        // whatever the result.
        return screen.z >= camera_.nearClipPlane && screen.z <= camera_.farClipPlane;
    }
    float Depth(Vector3 world) const { return camera_.WorldToScreenPoint(world).z; }
    /// Pixels covered by one world unit at `depth`.
    float Scale(float depth) const {
        // Perspective shrinks with distance: 540 pixels per unit at depth 1 become 54 at depth 10.
        // Depths of zero or less give 0 instead of a division by zero or a negative width.
        return camera_.orthographic ? pixelsPerUnit_ : (depth > 0.0f ? pixelsPerUnit_ / depth : 0.0f);
    }
    bool Visible(const Rect& bounds) const {
        // An overlap test against the screen rectangle from (0, 0) to screen_; bounds that merely
        // touch an edge count as visible.
        return bounds.xMax() >= 0.0f && bounds.yMax() >= 0.0f && bounds.xMin() <= screen_.x &&
               bounds.yMin() <= screen_.y;
    }

private:
    const Camera& camera_;
    Vector2 screen_;
    float pixelsPerUnit_ = 0.0f;
};

Rect BoundsOf(const std::vector<RenderVertex>& vertices) {
    // Starts inside out, so the first vertex replaces both corners. The list must not be empty;
    // both callers pass at least four vertices.
    Vector2 lo{1e30f, 1e30f};
    Vector2 hi{-1e30f, -1e30f};
    for (const auto& v : vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    return Rect::MinMax(lo, hi);
}

/// Four projected corners (bottom-left, top-left, top-right, bottom-right) as two triangles.
bool MakeQuad(const Projector& projector, const std::array<Vector3, 4>& corners, Color color, bool flipX,
              RenderItem& item) {
    static constexpr Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    item.vertices.resize(4);
    for (std::size_t i = 0; i < 4; ++i) {
        Vector3 screen;
        if (!projector.Project(corners[i], screen)) {
            // Nothing is clipped: one corner outside the near or far plane rejects the whole quad.
            // The item is then half filled and has to be thrown away, as Collect does.
            return false;
        }
        // Flipping mirrors the texture coordinate and leaves the corners alone, so bounds and
        // index order stay the same.
        const Vector2 uv = flipX ? Vector2{1.0f - uvs[i].x, uvs[i].y} : uvs[i];
        item.vertices[i] = {{screen.x, screen.y}, color, uv};
    }
    item.indices = {0, 1, 2, 2, 3, 0};
    item.bounds = BoundsOf(item.vertices);
    return projector.Visible(item.bounds);
}

void Name(RenderItem& item, const Component& source) {
    item.sourceId = source.gameObject().GetInstanceID();
    item.sourceName = source.gameObject().name();
}

bool FromQuad(const QuadRenderer& quad, const Projector& projector, Sortable& out) {
    const Transform& t = quad.transform();
    const float hx = quad.size.x * 0.5f;
    const float hz = quad.size.y * 0.5f;
    // The quad lies in the object's local XZ plane, so size.y is its extent along z. The corner
    // order is the one MakeQuad's texture coordinates expect.
    const std::array<Vector3, 4> corners = {t.TransformPoint({-hx, 0, -hz}), t.TransformPoint({-hx, 0, hz}),
                                            t.TransformPoint({hx, 0, hz}), t.TransformPoint({hx, 0, -hz})};
    out.layer = 0;
    out.order = quad.sortingOrder;
    // One depth for the whole quad, taken at the object's position. Larger depths are drawn
    // earlier, so a positive sortOffset pushes the quad behind others of its order.
    out.depth = projector.Depth(t.position()) + quad.sortOffset;
    out.item.texture = quad.sprite;
    Name(out.item, quad);
    return MakeQuad(projector, corners, quad.color, false, out.item);
}

bool FromSprite(const SpriteRenderer& sprite, const Camera& camera, const Projector& projector,
                Sortable& out) {
    const Transform& t = sprite.transform();
    const Vector3 scale = t.lossyScale();
    const float height = sprite.size.y * scale.y;
    // The pose is given the height before its own scale is applied; that scale enters w and h just
    // below.
    const SpritePose pose = SpritePose::From(sprite.gameObject().GetComponentInParent<Animator>(), height);
    const float w = sprite.size.x * scale.x * pose.scale.x;
    const float h = height * pose.scale.y;
    const Vector3 forward = t.forward().Flat().Normalized();
    // Lift and lunge move the drawn picture, not the object: the depth below still uses the
    // transform's position, so a lunging sprite keeps its place in the sorting.
    const Vector3 base = t.position() + Vector3::Up() * pose.lift + forward * pose.lunge;
    // The camera's axes span the sprite, so it faces the camera whatever the object's rotation;
    // that rotation still steers the lunge.
    const Vector3 right = camera.transform().right();
    const Vector3 up = camera.transform().up();
    const float c = std::cos(pose.tilt * Mathf::Deg2Rad);
    const float s = std::sin(pose.tilt * Mathf::Deg2Rad);
    // Takes a corner as fractions of the size, measures it from the pivot and turns it by the
    // tilt, so the pivot stays on `base`. With pivot (0.5, 0), w = 2 and h = 3, corner(0, 1) has a
    // = -1 and b = 3; untilted, that is one unit left and three up.
    auto corner = [&](float fx, float fy) {
        const float a = (fx - sprite.pivot.x) * w;
        const float b = (fy - sprite.pivot.y) * h;
        return base + right * (a * c - b * s) + up * (a * s + b * c);
    };
    const std::array<Vector3, 4> corners = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    out.layer = 1;
    out.order = sprite.sortingOrder;
    out.depth = projector.Depth(t.position()) + sprite.sortOffset;
    out.item.texture = sprite.sprite;
    out.item.resting = pose.resting;
    Name(out.item, sprite);
    return MakeQuad(projector, corners, sprite.color.WithAlpha(sprite.color.a * pose.alpha), sprite.flipX,
                    out.item);
}

bool FromLine(const LineRenderer& line, const Projector& projector, Sortable& out) {
    const int count = line.positionCount();
    // One point makes no segment, and count - 1 is a divisor below.
    if (count < 2) {
        return false;
    }
    out.layer = 1;
    out.order = line.sortingOrder;
    Name(out.item, line);
    float depthSum = 0.0f;
    auto& vertices = out.item.vertices;
    for (int i = 0; i + 1 < count; ++i) {
        const Vector3 a =
            line.useWorldSpace ? line.GetPosition(i) : line.transform().TransformPoint(line.GetPosition(i));
        const Vector3 b = line.useWorldSpace ? line.GetPosition(i + 1)
                                             : line.transform().TransformPoint(line.GetPosition(i + 1));
        Vector3 sa;
        Vector3 sb;
        if (!projector.Project(a, sa) || !projector.Project(b, sb)) {
            // A single point outside the near or far plane hides the whole line; segments already
            // added go away with the entry.
            return false;
        }
        // Width and colour run by point index, not by length: with five points the second segment
        // spans 0.25 to 0.5, however long it is.
        const float ta = static_cast<float>(i) / static_cast<float>(count - 1);
        const float tb = static_cast<float>(i + 1) / static_cast<float>(count - 1);
        // Half the width in pixels, scaled at each end by that end's own depth, so a line running
        // away from the camera narrows.
        const float wa =
            Mathf::LerpUnclamped(line.startWidth, line.endWidth, ta) * projector.Scale(sa.z) * 0.5f;
        const float wb =
            Mathf::LerpUnclamped(line.startWidth, line.endWidth, tb) * projector.Scale(sb.z) * 0.5f;
        const Vector2 along = Vector2(sb.x - sa.x, sb.y - sa.y).Normalized();
        // The segment's direction turned by 90 degrees on screen, so the ribbon keeps its width at
        // any viewing angle. Every segment has its own four vertices and is not joined to its
        // neighbour.
        const Vector2 across{-along.y, along.x};
        const Color ca = Color::LerpUnclamped(line.startColor, line.endColor, ta);
        const Color cb = Color::LerpUnclamped(line.startColor, line.endColor, tb);
        // Has to be read before the four vertices are added, as the indices count from it.
        const auto first = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({Vector2(sa.x, sa.y) - across * wa, ca, {0, 0}});
        vertices.push_back({Vector2(sa.x, sa.y) + across * wa, ca, {0, 1}});
        vertices.push_back({Vector2(sb.x, sb.y) + across * wb, cb, {1, 1}});
        vertices.push_back({Vector2(sb.x, sb.y) - across * wb, cb, {1, 0}});
        out.item.indices.insert(out.item.indices.end(),
                                {first, first + 1, first + 2, first + 2, first + 3, first});
        depthSum += (sa.z + sb.z) * 0.5f;
    }
    // The mean of the segments' midpoint depths, each segment weighing the same. Points at depths
    // 2, 4 and 10 give midpoints 3 and 7, hence 5.
    out.depth = depthSum / static_cast<float>(count - 1);
    out.item.bounds = BoundsOf(vertices);
    return projector.Visible(out.item.bounds);
}

} // namespace

// Appends to out.world and adds to out.culled without resetting either, so clearing them between
// frames is up to the caller.
void WorldPass::Collect(const Camera& camera, Vector2 screenSize, RenderList& out) {
    const Projector projector(camera, screenSize);
    std::vector<Sortable> sortables;
    sortables.reserve(WorldRenderer::Enabled().size());
    for (const WorldRenderer* renderer : WorldRenderer::Enabled()) {
        Sortable entry;
        bool visible = false;
        switch (renderer->kind()) {
        case WorldRenderer::Kind::Quad:
            visible = FromQuad(static_cast<const QuadRenderer&>(*renderer), projector, entry);
            break;
        case WorldRenderer::Kind::Sprite:
            visible = FromSprite(static_cast<const SpriteRenderer&>(*renderer), camera, projector, entry);
            break;
        case WorldRenderer::Kind::Line:
            visible = FromLine(static_cast<const LineRenderer&>(*renderer), projector, entry);
            break;
        }
        if (visible) {
            sortables.push_back(std::move(entry));
        } else {
            // Lines with fewer than two points are counted here as well.
            ++out.culled;
        }
    }
    // The sort is stable, so renderers with equal keys keep the order in which they were enabled
    // and do not swap places from frame to frame. Depth is compared the other way round from the
    // other keys: farther first.
    std::stable_sort(sortables.begin(), sortables.end(), [](const Sortable& a, const Sortable& b) {
        if (a.layer != b.layer) {
            return a.layer < b.layer;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.depth > b.depth;
    });
    out.world.reserve(out.world.size() + sortables.size());
    for (auto& entry : sortables) {
        entry.item.depth = entry.depth;
        out.world.push_back(std::move(entry.item));
    }
}

} // namespace Engine
