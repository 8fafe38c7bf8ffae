/*
 * Builds tweens for interface components by handing the general tween functions a getter and a
 * setter for one value. The closures hold a Ref instead of the plain reference passed in and test
 * it on every call: once it no longer yields the component, the getter gives a neutral value and
 * the setter does nothing. Every finished tween passes through Bind before it is returned.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/AnchorTweens.h"
#include "engine/tween/ColorTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine::UI {

namespace {

/// Targets and links the tween to `component`.
template <class T>
Tweener<T> Bind(Tweener<T> tween, const Component& component) {
    // The target is the component's address, so tweens of different values on one component, such
    // as DOColor and DOFade on a Graphic, carry the same target.
    tween.SetTarget(&component);
    tween.SetLink(component);
    return tween;
}

Vector2Getter AnchoredPositionOf(RectTransform& rect) {
    return [ref = Ref<RectTransform>(rect)] { return ref ? ref->anchoredPosition() : Vector2::Zero(); };
}

Vector2Setter SetAnchoredPositionOf(RectTransform& rect) {
    return [ref = Ref<RectTransform>(rect)](const Vector2& value) {
        if (ref) {
            ref->SetAnchoredPosition(value);
        }
    };
}

ColorGetter ColorOf(Graphic& graphic) {
    return [ref = Ref<Graphic>(graphic)] { return ref ? ref->color : Color::Clear(); };
}

ColorSetter SetColorOf(Graphic& graphic) {
    return [ref = Ref<Graphic>(graphic)](const Color& value) {
        if (ref) {
            ref->color = value;
        }
    };
}

} // namespace

// The engine's function is named in full because the one of the same name in this namespace hides
// it from ordinary lookup.
Tweener<Vector2> DOAnchorPos(RectTransform& rect, Vector2 endValue, float duration) {
    return Bind(
        Engine::DOAnchorPos(AnchoredPositionOf(rect), SetAnchoredPositionOf(rect), endValue, duration), rect);
}

// The end value is a single coordinate, yet the accessors carry the whole vector, because the
// component's position is read and written as one Vector2.
Tweener<float> DOAnchorPosX(RectTransform& rect, float endValue, float duration) {
    return Bind(
        Engine::DOAnchorPosX(AnchoredPositionOf(rect), SetAnchoredPositionOf(rect), endValue, duration),
        rect);
}

Tweener<float> DOAnchorPosY(RectTransform& rect, float endValue, float duration) {
    return Bind(
        Engine::DOAnchorPosY(AnchoredPositionOf(rect), SetAnchoredPositionOf(rect), endValue, duration),
        rect);
}

Tweener<Vector2> DOSizeDelta(RectTransform& rect, Vector2 endValue, float duration) {
    Ref<RectTransform> ref(rect);
    return Bind(Tween::To([ref] { return ref ? ref->sizeDelta() : Vector2::Zero(); },
                          [ref](const Vector2& value) {
                              if (ref) {
                                  ref->SetSizeDelta(value);
                              }
                          },
                          endValue, duration),
                rect);
}

Tweener<float> DOFade(CanvasGroup& group, float endAlpha, float duration) {
    Ref<CanvasGroup> ref(group);
    // The std::function types are spelled out to name the float accessors this DOFade overload is
    // called with; the Graphic version below passes colour accessors to the same function name.
    return Bind(Engine::DOFade(std::function<float()>([ref] { return ref ? ref->alpha : 0.0f; }),
                               std::function<void(const float&)>([ref](const float& value) {
                                   if (ref) {
                                       ref->alpha = value;
                                   }
                               }),
                               endAlpha, duration),
                group);
}

Tweener<Color> DOColor(Graphic& graphic, Color endValue, float duration) {
    return Bind(Engine::DOColor(ColorOf(graphic), SetColorOf(graphic), endValue, duration), graphic);
}

// Alpha is part of the graphic's colour, so this fade stores the whole colour through the same
// setter as DOColor. When both run on one graphic, the later write replaces the earlier one.
Tweener<float> DOFade(Graphic& graphic, float endAlpha, float duration) {
    return Bind(Engine::DOFade(ColorOf(graphic), SetColorOf(graphic), endAlpha, duration), graphic);
}

Tweener<float> DOHorizontalNormalizedPos(ScrollRect& scroll, float endValue, float duration) {
    // Each step goes through the scroll view's own setter, not a stored field.
    Ref<ScrollRect> ref(scroll);
    return Bind(Tween::To([ref] { return ref ? ref->horizontalNormalizedPosition() : 0.0f; },
                          [ref](const float& value) {
                              if (ref) {
                                  ref->SetHorizontalNormalizedPosition(value);
                              }
                          },
                          endValue, duration),
                scroll);
}

} // namespace Engine::UI
