/*
 * Animates a control in answer to its press, release and refused click, and separately fades and
 * blinks highlight graphics. OnEnable finds the control at or above this object and subscribes to
 * its three events; the handlers then start tweens on the scale and rotation targets. Press,
 * release and shake share scaleTween, so each one stops what the one before was doing. OnDisable
 * drops press and release but keeps the refusal listener and the control, and OnDestroy drops
 * everything.
 */
#include "ui/Widgets/ButtonFX.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "ui/Widgets/ISelectablePlus.h"

#include <algorithm>

namespace Game::UI {

// Highlights start transparent and disabled, so the first ShowHighlight(true) fades in from
// nothing.
void ButtonFX::Awake() {
    for (const Engine::Ref<Engine::UI::Graphic>& highlight : highlights) {
        if (Engine::UI::Graphic* graphic = highlight.Get()) {
            graphic->color = graphic->color.WithAlpha(0.0f);
            graphic->SetEnabled(false);
        }
    }
}

ISelectablePlus* ButtonFX::Button() const {
    return dynamic_cast<ISelectablePlus*>(buttonComponent.Get());
}

void ButtonFX::OnEnable() {
    ISelectablePlus* button = gameObject().GetComponentInParent<ISelectablePlus>(true);
    if (button == nullptr) {
        return;
    }
    if (Button() != button) {
        // The old control must lose all three listeners before its reference is replaced; this
        // also clears `listening`, so the block below subscribes to the new one.
        StopListening(true);
        buttonComponent = dynamic_cast<Engine::Component*>(button);
    }
    if (!listening) {
        button->OnPressed.AddListener(this, &ButtonFX::OnPress);
        button->OnReleased.AddListener(this, &ButtonFX::OnRelease);
        // The refusal listener outlives OnDisable, so it is removed first; otherwise each disable
        // and enable would add one more and a refusal would run OnRefusal several times.
        button->OnClickNonInteractable.RemoveListener(this, &ButtonFX::OnRefusal);
        button->OnClickNonInteractable.AddListener(this, &ButtonFX::OnRefusal);
        listening = true;
    }
    Engine::UI::RectTransform* rect = button->RectTransform();
    if (!scaleTarget && rect != nullptr) {
        scaleTarget = rect->transform();
    }
    if (!rotationTarget && rect != nullptr) {
        rotationTarget = rect->transform();
    }
    if (Engine::Transform* target = rotationTarget.Get()) {
        initialAngle = target->localEulerAngles().z;
    }
}

void ButtonFX::OnDisable() {
    StopListening(false);
}

void ButtonFX::OnDestroy() {
    StopListening(true);
    KillPressTweens();
    KillHighlightTweens();
}

void ButtonFX::StopListening(bool refusalToo) {
    ISelectablePlus* button = Button();
    if (button == nullptr) {
        listening = false;
        return;
    }
    if (listening) {
        button->OnPressed.RemoveListener(this, &ButtonFX::OnPress);
        button->OnReleased.RemoveListener(this, &ButtonFX::OnRelease);
        listening = false;
    }
    if (refusalToo) {
        button->OnClickNonInteractable.RemoveListener(this, &ButtonFX::OnRefusal);
        buttonComponent = nullptr;
    }
}

void ButtonFX::KillPressTweens() {
    scaleTween.Kill();
    rotationTween.Kill();
}

void ButtonFX::OnPress() {
    KillPressTweens();
    if (Engine::Transform* target = scaleTarget.Get()) {
        Engine::Sequence press = Engine::Sequence::Create();
        // The two parts last 0.0763932 + 0.1236068 = 0.2 seconds, the same as pressDuration, so
        // squeeze and turn end together.
        press.Append(
            Engine::DOScale(*target, pressPreScale, pressPreDuration).SetEase(Engine::Ease::OutSine));
        press.Append(
            Engine::DOScale(*target, pressPostScale, pressPostDuration).SetEase(Engine::Ease::InOutQuad));
        press.SetLink(*target);
        scaleTween = press;
    }
    Engine::Transform* turned = rotationTarget.Get();
    if (turned != nullptr && pressRotation != 0.0f) {
        Engine::Vector3 angles = turned->localEulerAngles();
        // The angle is counted from the one read in OnEnable, not from the current one, so quick
        // repeated presses do not add up.
        angles.z = initialAngle + pressRotation;
        rotationTween =
            Engine::DOLocalRotate(*turned, angles, pressDuration, Engine::RotateMode::FastBeyond360)
                .SetEase(Engine::Ease::InOutSine);
    }
}

void ButtonFX::OnRelease() {
    if (!isActiveAndEnabled()) {
        return;
    }
    KillPressTweens();
    if (Engine::Transform* target = scaleTarget.Get()) {
        scaleTween = Engine::DOScale(*target, 1.0f, releaseDuration).SetEase(Engine::Ease::InOutSine);
    }
    if (Engine::Transform* turned = rotationTarget.Get()) {
        Engine::Vector3 angles = turned->localEulerAngles();
        angles.z = initialAngle;
        if (pressRestoreRotationDuration < 1.0f / 4096.0f) {
            turned->SetLocalRotation(Engine::Quaternion::Euler(angles));
        } else {
            rotationTween = Engine::DOLocalRotate(*turned, angles, pressRestoreRotationDuration)
                                .SetEase(Engine::Ease::InOutSine);
        }
    }
}

void ButtonFX::OnRefusal() {
    // Completing puts an unfinished tween at its end state, so the next shake starts from there
    // and not from a halfway offset.
    scaleTween.Complete();
    scaleTween.Kill();
    Engine::Transform* target = scaleTarget.Get();
    if (target == nullptr) {
        return;
    }
    float strength = 0.0f;
    if (const auto* rect = target->gameObject().GetComponent<Engine::UI::RectTransform>()) {
        const Engine::Vector2 size = rect->size();
        // The shake reaches a quarter of the shorter side, 27.5 for 320 by 110, and goes along x
        // only; a target without a RectTransform gets 0.
        strength = std::min(size.x, size.y) * 0.25f;
    }
    scaleTween = Engine::DOShakePosition(*target, refusalDuration, Engine::Vector3{strength, 0.0f, 0.0f},
                                         refusalVibrato, 0.0f, true);
}

void ButtonFX::KillHighlightTweens() {
    for (Engine::Tween& tween : highlightTweens) {
        tween.Kill();
    }
    highlightTweens.clear();
}

void ButtonFX::ShowHighlight(bool show) {
    KillHighlightTweens();
    const float low = std::clamp(highlightBlinkAlpha, 0.0f, 255.0f) / 255.0f;
    for (const Engine::Ref<Engine::UI::Graphic>& highlight : highlights) {
        Engine::UI::Graphic* graphic = highlight.Get();
        if (graphic == nullptr) {
            continue;
        }
        Engine::Ref<Engine::UI::Graphic> blinking(graphic);
        if (show) {
            graphic->SetEnabled(true);
            // Each shown highlight takes two slots, the fade-in and then its blink: 0 and 1 for
            // the first, 2 and 3 for the second. The index is taken before either is pushed, hence
            // the + 1. Keeping the blink in the list lets KillHighlightTweens stop it, as it loops
            // without end.
            const std::size_t blink = highlightTweens.size() + 1;
            Engine::Tween appear = Engine::UI::DOFade(*graphic, low, highlightFadeDuration);
            appear.OnComplete([this, blinking, blink] {
                if (Engine::UI::Graphic* target = blinking.Get();
                    target != nullptr && blink < highlightTweens.size()) {
                    // One way takes half the period, and Yoyo runs the other half back: from
                    // 128/255, about 0.5, up to 1 in half a second by default.
                    highlightTweens[blink] = Engine::UI::DOFade(*target, 1.0f, highlightBlinkPeriod * 0.5f)
                                                 .SetEase(Engine::Ease::InOutQuart)
                                                 .SetLoops(-1, Engine::LoopType::Yoyo);
                }
            });
            highlightTweens.push_back(appear);
            highlightTweens.emplace_back(); // the blink, once the fade-in is done
        } else {
            highlightTweens.push_back(
                Engine::UI::DOFade(*graphic, 0.0f, highlightFadeDuration).OnComplete([blinking] {
                    if (Engine::UI::Graphic* target = blinking.Get()) {
                        target->SetEnabled(false);
                    }
                }));
        }
    }
}

} // namespace Game::UI
