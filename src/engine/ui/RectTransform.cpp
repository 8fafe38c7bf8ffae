/*
 * Computes a rectangle's size and place from its anchors, pivot, size delta and anchored position,
 * and keeps them in step with the object's Transform. Sizes are worked out on demand by walking up
 * the parent rectangles, while places are written into the Transform by Sync and WritePlace. Sync
 * also accepts moves made directly on the Transform, which it detects by comparing with the last
 * place written. Changes to the stored values mark the root canvas's layout as changed. The world
 * and screen queries first bring the chain of parents in line.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/HierarchyVersion.h"
#include "engine/core/SameBits.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace Engine::UI {

namespace {

float& AxisValue(Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}
float AxisValue(const Vector2& v, RectTransform::Axis axis) {
    return axis == RectTransform::Axis::Horizontal ? v.x : v.y;
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

} // namespace

RectTransform::~RectTransform() {
    // The observer is cleared only if it is still this one; left in place, it would point into a
    // destroyed object.
    if (watching_ && transform().observer() == &watch_) {
        transform().SetObserver(nullptr);
    }
}

void RectTransform::TransformWatch::OnTransformChanged(TransformChange change) {
    // Layout reads only the local position, except on a root screen canvas, which places, turns and scales
    // its own Transform.
    if (change == TransformChange::Position || owner_.DrivingCanvas() != nullptr) {
        owner_.MarkLayoutChanged();
    }
}

void RectTransform::Watch() const {
    if (!watching_) {
        watching_ = true;
        transform().SetObserver(&watch_);
    }
}

const RectTransform::Links& RectTransform::links() const {
    const std::uint64_t version = HierarchyVersion::Current();
    // The four links are looked up again together when the hierarchy version moves on. Between
    // versions the cached pointers are used as they are, so they rely on each change of the
    // hierarchy raising the version.
    if (links_.version != version) {
        const Transform* parent = transform().parent();
        links_.parentRect = parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
        links_.ownCanvas = gameObject().GetComponent<Canvas>();
        links_.canvas = gameObject().GetComponentInParent<Canvas>(true);
        links_.rootCanvas = links_.canvas != nullptr ? &links_.canvas->rootCanvas() : nullptr;
        links_.version = version;
    }
    return links_;
}

void RectTransform::MarkLayoutChanged() const {
    if (Canvas* root = links().rootCanvas) {
        root->layout_.MarkChanged();
    }
}

bool RectTransform::IsLaidOut() const {
    const Canvas* root = links().rootCanvas;
    // The layout walk skips inactive objects, so a synced canvas says nothing about an inactive
    // rectangle.
    return root != nullptr && root->layout_.IsSynced(*root) && gameObject().activeInHierarchy();
}

template <class Value>
void RectTransform::Store(Value& field, const Value& value) const {
    // Writing the same value again does not mark the canvas, which would otherwise see a change in
    // every repeated write.
    if (!SameBits(field, value)) {
        field = value;
        MarkLayoutChanged();
    }
}

void RectTransform::StoreWritten(Vector2 place) const {
    if (!writtenLocal_ || !SameBits(*writtenLocal_, place)) {
        writtenLocal_ = place;
        MarkLayoutChanged();
    }
}

GameObject& RectTransform::CreateObject(std::string name, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

// Null unless the canvas sits on this very object and drives its rectangle; a canvas further up
// does not count.
const Canvas* RectTransform::DrivingCanvas() const {
    const Canvas* canvas = links().ownCanvas;
    return canvas != nullptr && canvas->DrivesOwnRect() ? canvas : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    return links().parentRect;
}

Canvas* RectTransform::canvas() const {
    return links().canvas;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->size() : Vector2::Zero();
}

Vector2 RectTransform::ParentRectMin() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect().min() : Vector2::Zero();
}

// The point in the parent's space from which anchoredPosition is measured: the pivot's fraction of
// the way across the anchor box. With a parent from -400 to 400, anchors 0.25 and 0.75 give a box
// from -200 to 200, and a pivot of 0 picks -200.
Vector2 RectTransform::AnchorReference() const {
    const Vector2 parentMin = ParentRectMin();
    const Vector2 parentSize = ParentSize();
    const Vector2 boxMin = parentMin + Vector2::Scale(parentSize, anchorMin_);
    const Vector2 boxMax = parentMin + Vector2::Scale(parentSize, anchorMax_);
    return Lerp(boxMin, boxMax, pivot_);
}

Vector2 RectTransform::size() const {
    if (const Canvas* driving = DrivingCanvas()) {
        return driving->size();
    }
    // With a parent width of 800, anchors 0.25 and 0.75 and a delta of 20, the width is 420. When
    // the anchors coincide, the delta is the size itself.
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 own = size();
    const Vector2 pivot = DrivingCanvas() != nullptr ? Vector2{0.5f, 0.5f} : pivot_;
    // The pivot is the origin: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-pivot.x * own.x, -pivot.y * own.y, own.x, own.y};
}

// Reconciles in two directions. With a reference of 100 and an anchored position of 20, the
// Transform sits at 120. If it was since moved to 150, the anchored position becomes 50; if
// instead the reference went to 200, the Transform follows to 220.
void RectTransform::Sync() const {
    Watch();
    if (const Canvas* driving = DrivingCanvas()) {
        driving->UpdateRootTransform();
        // Recording the canvas's placement keeps it from being taken for an outside move if the
        // canvas stops driving this rectangle.
        StoreWritten(transform().localPosition().XY());
        return;
    }
    Transform& own = transform();
    const Vector3 local = own.localPosition();
    const Vector2 reference = AnchorReference();
    // Moved through the Transform since the last write; before the first write, any place other than
    // the origin an object starts at (a copy placed where it was made).
    const Vector2 lastWritten = writtenLocal_.value_or(Vector2::Zero());
    if (local.XY() != lastWritten) {
        Store(anchoredPosition_, local.XY() - reference);
    }
    const Vector2 place = reference + anchoredPosition_;
    // A place that already matches is not written again. The depth is passed through untouched,
    // since anchors work in x and y alone.
    if (local.x != place.x || local.y != place.y) {
        own.SetLocalPosition({place.x, place.y, local.z});
    }
    StoreWritten(place);
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    Store(anchoredPosition_, value);
    WritePlace(); // the new value wins over any move of the Transform
}

// Unlike Sync, this does not read the Transform's place back, so a move not yet picked up is
// discarded. Callers that want to keep such a move must call Sync first.
void RectTransform::WritePlace() const {
    if (DrivingCanvas() != nullptr) {
        Sync();
        return;
    }
    Watch();
    Transform& own = transform();
    const Vector3 local = own.localPosition();
    const Vector2 place = AnchorReference() + anchoredPosition_;
    own.SetLocalPosition({place.x, place.y, local.z});
    StoreWritten(place);
}

void RectTransform::SetAnchorMin(Vector2 value) {
    // The first Sync takes in a pending move against the old reference; after the store, that move
    // would be measured from the new one. The second moves the Transform to the new reference. The
    // pivot setter needs the same order.
    Sync();
    Store(anchorMin_, value);
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    Store(anchorMax_, value);
    Sync();
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    Store(pivot_, value);
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    Store(sizeDelta_, value);
    // Only this rectangle is synced; children whose anchors depend on its size follow at their own
    // next Sync.
    Sync();
}

// The lower-left corner measured from the lower-left corner of the anchor box; offsetMax does the
// same for the upper-right corners.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    Sync();
    // Keeps the opposite corner fixed. With a delta of 100, a pivot of 0.5 and position 0, the
    // offsets are -50 and 50; setting the lower one to -30 gives a delta of 80 and a position of
    // 10, so the upper one stays at 50.
    Store(sizeDelta_, sizeDelta_ - change);
    Store(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, Vector2::One() - pivot_));
    WritePlace();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    Sync();
    Store(sizeDelta_, sizeDelta_ + change);
    Store(anchoredPosition_, anchoredPosition_ + Vector2::Scale(change, pivot_));
    WritePlace();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    Vector2 delta = sizeDelta_;
    // Solves size() for the delta: a width of 500 in a parent of 800 with anchors 0.25 and 0.75
    // needs 500 - 400 = 100.
    AxisValue(delta, axis) =
        newSize - AxisValue(ParentSize(), axis) * (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float newSize) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Needed for the other axis, whose pending move WritePlace would otherwise discard.
    Sync();
    Vector2 anchorMin = anchorMin_;
    Vector2 anchorMax = anchorMax_;
    Vector2 sizeDelta = sizeDelta_;
    Vector2 anchoredPosition = anchoredPosition_;
    // Both anchors go to the same edge, so the size delta equals the size whatever the parent
    // measures.
    AxisValue(anchorMin, axis) = anchor;
    AxisValue(anchorMax, axis) = anchor;
    AxisValue(sizeDelta, axis) = newSize;
    const float pivot = AxisValue(pivot_, axis);
    // From the right with an inset of 10, a size of 100 and a pivot of 0.25, the position is -85,
    // which puts the right edge at -85 + 75 = -10.
    AxisValue(anchoredPosition, axis) = fromEnd ? -inset - newSize * (1.0f - pivot) : inset + newSize * pivot;
    Store(anchorMin_, anchorMin);
    Store(anchorMax_, anchorMax);
    Store(sizeDelta_, sizeDelta);
    Store(anchoredPosition_, anchoredPosition);
    WritePlace();
}

void RectTransform::ForceUpdateRectTransforms() const {
    if (IsLaidOut()) {
        return;
    }
    std::vector<const RectTransform*> chain;
    for (const RectTransform* current = this; current != nullptr; current = current->parentRect()) {
        chain.push_back(current);
    }
    // Runs from the outermost rectangle inwards, as world positions depend on the Transforms
    // above. The chain ends at the first parent object without a rectangle.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        (*it)->Sync();
    }
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    ForceUpdateRectTransforms();
    const Rect local = rect();
    const Transform& own = transform();
    return {own.TransformPoint({local.xMin(), local.yMin(), 0.0f}),
            own.TransformPoint({local.xMin(), local.yMax(), 0.0f}),
            own.TransformPoint({local.xMax(), local.yMax(), 0.0f}),
            own.TransformPoint({local.xMax(), local.yMin(), 0.0f})};
}

Rect RectTransform::ScreenRect() const {
    const std::array<Vector3, 4> corners = GetWorldCorners();
    Vector2 min = corners[0].XY();
    Vector2 max = corners[0].XY();
    // A turned rectangle yields its upright bounding box: a square of side 100 at 45 degrees gives
    // about 141 each way.
    for (const Vector3& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::MinMax(min, max);
}

Rect RectTransform::CanvasRect() const {
    const Canvas* owner = canvas();
    if (owner == nullptr) {
        return ScreenRect();
    }
    const Canvas& root = owner->rootCanvas();
    const RectTransform* rootRect = root.rectTransform();
    if (rootRect == nullptr) {
        return ScreenRect();
    }
    const std::array<Vector3, 4> corners = GetWorldCorners();
    const Vector2 origin = rootRect->rect().min();
    Vector2 min{0.0f, 0.0f};
    Vector2 max{0.0f, 0.0f};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Measured from the root canvas's lower-left corner: if that is at (-400, -300), a corner
        // at (-300, -200) becomes (100, 100).
        const Vector2 p = root.transform().InverseTransformPoint(corners[i]).XY() - origin;
        // The first corner replaces the zeros, which would otherwise stretch the box to the
        // origin.
        min = i == 0 ? p : Vector2{std::min(min.x, p.x), std::min(min.y, p.y)};
        max = i == 0 ? p : Vector2{std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::MinMax(min, max);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    ForceUpdateRectTransforms();
    const Transform& own = transform();
    // Where the line through the screen point along the view axis meets the rectangle's plane.
    const Vector3 near = own.InverseTransformPoint(Vector3(screenPoint, 0.0f));
    const Vector3 along = own.InverseTransformPoint(Vector3(screenPoint, 1.0f)) - near;
    // A plane seen edge-on has no single meeting point, and a scale of zero has no usable inverse;
    // both count as a miss.
    if (!std::isfinite(near.x) || !std::isfinite(along.z) || std::fabs(along.z) < 1e-9f) {
        return false;
    }
    // Steps along the line until z is 0: with near.z 4 and along.z -2, that is two steps forward.
    const Vector3 onPlane = near - along * (near.z / along.z);
    return rect().Contains(onPlane.XY());
}

} // namespace Engine::UI
