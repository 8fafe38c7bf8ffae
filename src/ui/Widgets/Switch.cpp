/*
 * Ties a knob and a graphic to a toggle's value. OnEnable adds a listener to the toggle and shows
 * the current value at once; later changes reach ShowAnimated through that listener, which runs
 * the slide and the colour blend side by side in one sequence. `followed` remembers the toggle
 * that `valueToken` belongs to, so StopFollowing removes the listener from the right one even if
 * `toggle` has been set anew. The press tint has a tween of its own.
 */
#include "ui/Widgets/Switch.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"

namespace Game::UI {

Engine::UI::Toggle* Switch::Toggle() const {
    if (Engine::UI::Toggle* set = toggle.Get()) {
        return set;
    }
    return GetComponent<Engine::UI::Toggle>();
}

void Switch::ShowInstant(bool isOn) {
    sequence.Kill();
    if (Engine::UI::RectTransform* knob = switchRect.Get()) {
        (isOn ? rectOn : rectOff).Apply(*knob);
    }
    if (Engine::UI::Graphic* target = graphic.Get()) {
        target->color = colorRange.Evaluate(isOn ? 1.0f : 0.0f);
    }
}

void Switch::ShowAnimated(bool isOn) {
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    sequence.SetLink(gameObject());
    if (Engine::UI::RectTransform* knob = switchRect.Get()) {
        const RectGeometry from(*knob);
        const RectGeometry to = isOn ? rectOn : rectOff;
        Engine::Ref<Engine::UI::RectTransform> moved(knob);
        auto slide = Engine::Tween::Virtual(0.0f, 1.0f, animationDuration, [from, to, moved](float t) {
            if (Engine::UI::RectTransform* rect = moved.Get()) {
                // An ease that overshoots, such as OutBack, gives a t outside 0..1; the unclamped
                // blend lets the knob follow it past its place.
                RectGeometry::LerpUnclamped(from, to, t).Apply(*rect);
            }
        });
        slide.SetEase(isOn ? placeEaseOn : placeEaseOff);
        sequence.Insert(0.0f, slide);
    }
    if (Engine::UI::Graphic* target = graphic.Get()) {
        Engine::Ref<Engine::UI::Graphic> tinted(target);
        const ColorGradient range = colorRange;
        // Unlike the knob, which starts where it is, the colour starts from the opposite end of
        // the gradient: 0 to 1 for on, 1 to 0 for off.
        auto blend = Engine::Tween::Virtual(isOn ? 0.0f : 1.0f, isOn ? 1.0f : 0.0f, animationDuration,
                                            [range, tinted](float t) {
                                                if (Engine::UI::Graphic* graphic = tinted.Get()) {
                                                    graphic->color = range.Evaluate(t);
                                                }
                                            });
        blend.SetEase(Engine::Ease::Linear);
        sequence.Insert(0.0f, blend);
    }
}

void Switch::OnPointerDown(const Engine::PointerEventData& /*eventData*/) {
    Engine::UI::Graphic* target = graphic.Get();
    const Engine::UI::Toggle* control = Toggle();
    if (target == nullptr || control == nullptr) {
        return;
    }
    pressTween.Kill();
    pressTween = Engine::UI::DOColor(*target, control->isOn() ? pressOnBlendColor : pressOffBlendColor,
                                     animationDuration);
}

void Switch::OnEnable() {
    Engine::UI::Toggle* control = Toggle();
    if (control == nullptr) {
        return;
    }
    // Dropping an earlier listener first keeps a repeated call from leaving two, which would start
    // the animation twice for each change.
    StopFollowing();
    followed = control;
    valueToken = control->onValueChanged.AddListener([this](const bool& isOn) { ShowAnimated(isOn); });
    ShowInstant(control->isOn());
}

void Switch::OnDisable() {
    StopFollowing();
}

void Switch::OnDestroy() {
    // The listener captures `this`, so it must be gone before the component is; otherwise the next
    // value change would call into a destroyed object.
    StopFollowing();
    sequence.Kill();
    pressTween.Kill();
}

void Switch::StopFollowing() {
    if (Engine::UI::Toggle* control = followed.Get()) {
        control->onValueChanged.RemoveListener(valueToken);
    }
    followed = nullptr;
}

} // namespace Game::UI
