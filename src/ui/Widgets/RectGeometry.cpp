/*
 * Does arithmetic on layouts held as anchors and offsets. A corner lies at parent size times
 * anchor plus offset, and the invariant setters, SqrDistance and Clamp rest on that formula; they
 * ask for the parent's size because a layout alone does not fix a place in units. A layout can be
 * read from a RectTransform, changed as a plain value and written back with Apply.
 */
#include "ui/Widgets/RectGeometry.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game::UI {

using Engine::Vector2;

// This is set up during static initialisation, whose order across source files is unspecified, so
// static initialisers elsewhere should not read it.
const RectGeometry RectGeometry::Full{0.0f, 0.0f, 1.0f, 1.0f};

RectGeometry::RectGeometry(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY)
    : anchorMin{anchorMinX, anchorMinY}, anchorMax{anchorMaxX, anchorMaxY} {}

RectGeometry::RectGeometry(float anchorMinX, float anchorMinY, float anchorMaxX, float anchorMaxY,
                           float offsetMinX, float offsetMinY, float offsetMaxX, float offsetMaxY)
    : anchorMin{anchorMinX, anchorMinY}, anchorMax{anchorMaxX, anchorMaxY}, offsetMin{offsetMinX, offsetMinY},
      offsetMax{offsetMaxX, offsetMaxY} {}

RectGeometry::RectGeometry(const Engine::UI::RectTransform& rect)
    : anchorMin(rect.anchorMin()), anchorMax(rect.anchorMax()), offsetMin(rect.offsetMin()),
      offsetMax(rect.offsetMax()) {}

void RectGeometry::Apply(Engine::UI::RectTransform& target) const {
    target.SetAnchorMin(anchorMin);
    target.SetAnchorMax(anchorMax);
    target.SetOffsetMin(offsetMin);
    target.SetOffsetMax(offsetMax);
}

void RectGeometry::SetInvariantAnchorMin(Vector2 value, Vector2 parentSize) {
    // The offset absorbs the anchor's move, so it must be computed while the old anchor is still
    // there. In a parent 200 wide, moving the anchor from 0.5 to 0 turns an offset of 10 into 110,
    // and the corner stays at 110.
    offsetMin += Vector2::Scale(parentSize, anchorMin - value);
    anchorMin = value;
}

void RectGeometry::SetInvariantAnchorMax(Vector2 value, Vector2 parentSize) {
    offsetMax += Vector2::Scale(parentSize, anchorMax - value);
    anchorMax = value;
}

float RectGeometry::SqrDistance(const RectGeometry& other, Vector2 parentSize) const {
    // Comparing places in parent units gives distance zero to layouts with different anchors but
    // the same corners, although operator== tells them apart.
    const auto corner = [&parentSize](Vector2 anchor, Vector2 offset) {
        return Vector2::Scale(parentSize, anchor) + offset;
    };
    const Vector2 min = corner(anchorMin, offsetMin) - corner(other.anchorMin, other.offsetMin);
    const Vector2 max = corner(anchorMax, offsetMax) - corner(other.anchorMax, other.offsetMax);
    return Vector2::Dot(min, min) + Vector2::Dot(max, max);
}

RectGeometry& RectGeometry::Clamp(RectGeometry min, RectGeometry max, Vector2 parentSize) {
    // Both bounds are copies, so re-anchoring them leaves the caller's layouts untouched. Once all
    // three share the same anchors, their offsets can be compared directly.
    for (RectGeometry* bound : {&min, &max}) {
        bound->SetInvariantAnchorMin(anchorMin, parentSize);
        bound->SetInvariantAnchorMax(anchorMax, parentSize);
    }
    const auto between = [](float value, float low, float high) {
        // std::clamp requires its low bound not to exceed the high one. Sorting the pair for each
        // component lets `min` and `max` come in either order: with bounds 30 and 10, a value of 5
        // becomes 10.
        return std::clamp(value, std::min(low, high), std::max(low, high));
    };
    offsetMin = {between(offsetMin.x, min.offsetMin.x, max.offsetMin.x),
                 between(offsetMin.y, min.offsetMin.y, max.offsetMin.y)};
    offsetMax = {between(offsetMax.x, min.offsetMax.x, max.offsetMax.x),
                 between(offsetMax.y, min.offsetMax.y, max.offsetMax.y)};
    return *this;
}

RectGeometry RectGeometry::Lerp(const RectGeometry& source, const RectGeometry& target, float t) {
    return LerpUnclamped(source, target, std::clamp(t, 0.0f, 1.0f));
}

RectGeometry RectGeometry::LerpUnclamped(const RectGeometry& source, const RectGeometry& target, float t) {
    RectGeometry result;
    result.anchorMin = Vector2::LerpUnclamped(source.anchorMin, target.anchorMin, t);
    result.anchorMax = Vector2::LerpUnclamped(source.anchorMax, target.anchorMax, t);
    result.offsetMin = Vector2::LerpUnclamped(source.offsetMin, target.offsetMin, t);
    result.offsetMax = Vector2::LerpUnclamped(source.offsetMax, target.offsetMax, t);
    return result;
}

} // namespace Game::UI
