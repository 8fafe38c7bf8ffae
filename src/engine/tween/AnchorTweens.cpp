/*
 * Builds tweens of an anchored position on Tween::To, either of the whole vector or of one
 * component written back into a freshly read vector.
 */
#include "engine/tween/AnchorTweens.h"

#include <memory>
#include <utility>

namespace Engine {
namespace {

/// A float tween of one component (0: x, 1: y) of a vector reached through a getter and a setter.
Tweener<float> ComponentTween(Vector2Getter getter, Vector2Setter setter, int component, float endValue,
                              float duration) {
    // Shared because both lambdas need the getter: one to read the component, the other to fetch
    // the full vector before writing.
    auto get = std::make_shared<Vector2Getter>(std::move(getter));
    return Tween::To([get, component] { return *get ? (component == 0 ? (*get)().x : (*get)().y) : 0.0f; },
                     [get, component, setter = std::move(setter)](const float& v) {
                         // With either function empty the tween still runs its time but writes
                         // nothing.
                         if (!*get || !setter) {
                             return;
                         }
                         // Reading the current vector lets an x tween and a y tween run together
                         // without undoing each other's component.
                         Vector2 value = (*get)();
                         (component == 0 ? value.x : value.y) = v;
                         setter(value);
                     },
                     endValue, duration);
}

} // namespace

Tweener<Vector2> DOAnchorPos(Vector2Getter getter, Vector2Setter setter, Vector2 endValue, float duration) {
    return Tween::To(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<float> DOAnchorPosX(Vector2Getter getter, Vector2Setter setter, float endValue, float duration) {
    return ComponentTween(std::move(getter), std::move(setter), 0, endValue, duration);
}

Tweener<float> DOAnchorPosY(Vector2Getter getter, Vector2Setter setter, float endValue, float duration) {
    return ComponentTween(std::move(getter), std::move(setter), 1, endValue, duration);
}

} // namespace Engine
