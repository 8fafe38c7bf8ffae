#include "engine/ui/RectTransform.h"

#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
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

GameObject& RectTransform::CreateObject(std::string name, Transform* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.AddComponent<RectTransform>();
    return object;
}

const Canvas* RectTransform::DrivingCanvas() const {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    return canvas != nullptr && canvas->DrivesOwnRect() ? canvas : nullptr;
}

RectTransform* RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent != nullptr ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>(true);
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->size() : Vector2::Zero();
}

Vector2 RectTransform::ParentRectMin() const {
    const RectTransform* parent = parentRect();
    return parent != nullptr ? parent->rect().min() : Vector2::Zero();
}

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
    return Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::rect() const {
    const Vector2 own = size();
    const Vector2 pivot = DrivingCanvas() != nullptr ? Vector2{0.5f, 0.5f} : pivot_;
    return {-pivot.x * own.x, -pivot.y * own.y, own.x, own.y};
}

void RectTransform::Sync() const {
    if (const Canvas* driving = DrivingCanvas()) {
        driving->UpdateRootTransform();
        writtenLocal_ = transform().localPosition().XY();
        return;
    }
    Transform& own = transform();
    const Vector3 local = own.localPosition();
    const Vector2 reference = AnchorReference();
    // Moved through the Transform since the last write; before the first write, any place other than
    // the origin an object starts at (a copy placed where it was made).
    const Vector2 lastWritten = writtenLocal_.value_or(Vector2::Zero());
    if (local.XY() != lastWritten) {
        anchoredPosition_ = local.XY() - reference;
    }
    const Vector2 place = reference + anchoredPosition_;
    if (local.x != place.x || local.y != place.y) {
        own.SetLocalPosition({place.x, place.y, local.z});
    }
    writtenLocal_ = place;
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
    anchoredPosition_ = value;
    WritePlace(); // the new value wins over any move of the Transform
}

void RectTransform::WritePlace() const {
    if (DrivingCanvas() != nullptr) {
        Sync();
        return;
    }
    Transform& own = transform();
    const Vector3 local = own.localPosition();
    const Vector2 place = AnchorReference() + anchoredPosition_;
    own.SetLocalPosition({place.x, place.y, local.z});
    writtenLocal_ = place;
}

void RectTransform::SetAnchorMin(Vector2 value) {
    Sync();
    anchorMin_ = value;
    Sync();
}

void RectTransform::SetAnchorMax(Vector2 value) {
    Sync();
    anchorMax_ = value;
    Sync();
}

void RectTransform::SetPivot(Vector2 value) {
    Sync();
    pivot_ = value;
    Sync();
}

void RectTransform::SetSizeDelta(Vector2 value) {
    Sync();
    sizeDelta_ = value;
    Sync();
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 change = value - offsetMin();
    Sync();
    sizeDelta_ -= change;
    anchoredPosition_ += Vector2::Scale(change, Vector2::One() - pivot_);
    WritePlace();
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 change = value - offsetMax();
    Sync();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2::Scale(change, pivot_);
    WritePlace();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float newSize) {
    Vector2 delta = sizeDelta_;
    AxisValue(delta, axis) =
        newSize - AxisValue(ParentSize(), axis) * (AxisValue(anchorMax_, axis) - AxisValue(anchorMin_, axis));
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float newSize) {
    const Axis axis = (edge == Edge::Top || edge == Edge::Bottom) ? Axis::Vertical : Axis::Horizontal;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Sync();
    AxisValue(anchorMin_, axis) = anchor;
    AxisValue(anchorMax_, axis) = anchor;
    AxisValue(sizeDelta_, axis) = newSize;
    const float pivot = AxisValue(pivot_, axis);
    AxisValue(anchoredPosition_, axis) =
        fromEnd ? -inset - newSize * (1.0f - pivot) : inset + newSize * pivot;
    WritePlace();
}

void RectTransform::ForceUpdateRectTransforms() const {
    std::vector<const RectTransform*> chain;
    for (const RectTransform* current = this; current != nullptr; current = current->parentRect()) {
        chain.push_back(current);
    }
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
        const Vector2 p = root.transform().InverseTransformPoint(corners[i]).XY() - origin;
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
    if (!std::isfinite(near.x) || !std::isfinite(along.z) || std::fabs(along.z) < 1e-9f) {
        return false;
    }
    const Vector3 onPlane = near - along * (near.z / along.z);
    return rect().Contains(onPlane.XY());
}

} // namespace Engine::UI
