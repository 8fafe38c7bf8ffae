/*
 * Runs a message on a scale tween and a hide timer, and a bobbing child on a third tween. An
 * unforced Show starts the pop-up and the timer, whose end calls Hide to shrink the object again;
 * both directions share `scaleTween`, killed before each start so that they never pull against
 * each other. ShowAnimated and HideAnimated go by the object's active flag instead and leave the
 * scale and the timer alone.
 */
#include "ui/Widgets/TooltipView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::UI {

TooltipView::~TooltipView() {
    // A tooltip destroyed before it woke gets no OnDestroy; its timer must not call into it later.
    hideTimer.Kill();
}

void TooltipView::Show(const std::string& text, bool isForce) {
    if (!text.empty()) {
        if (Engine::UI::Text* target = label.Get()) {
            target->text = text;
        }
        if (auto* rect = GetComponent<Engine::UI::RectTransform>()) {
            Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
        }
    }
    if (isForce) {
        // This path starts no hide timer and leaves a running one as it is.
        scaleTween.Kill();
        transform().SetLocalScale(Engine::Vector3::One());
        return;
    }
    // A running timer is not extended: with `time` at 2, a second message after 1.5 seconds has
    // 0.5 left.
    if (IsHideTimerRunning()) {
        return;
    }
    scaleTween.Kill();
    transform().SetLocalScale(Engine::Vector3::Zero());
    scaleTween = Engine::DOScale(transform(), 1.0f, ScaleDuration);
    scaleTween.SetEase(Engine::Ease::OutBack).SetUpdate(true);
    hideTimer = Engine::Tween::DelayedCall(
        time, [this] { Hide(false); }, true);
    hideTimer.SetLink(gameObject());
}

void TooltipView::Hide(bool isForce) {
    StopHideTimer();
    if (isForce) {
        scaleTween.Kill();
        transform().SetLocalScale(Engine::Vector3::Zero());
        return;
    }
    // From the current size, so that a tooltip already hidden does not flash up first.
    scaleTween.Kill();
    scaleTween = Engine::DOScale(transform(), 0.0f, ScaleDuration);
    scaleTween.SetEase(Engine::Ease::InBack).SetUpdate(true);
}

void TooltipView::ShowAnimated() {
    if (gameObject().activeSelf()) {
        return;
    }
    gameObject().SetActive(true);
    Engine::Transform* child = transform().GetChild(0);
    if (child == nullptr) {
        return;
    }
    StopBobbing();
    Engine::Vector3 start = child->localPosition();
    // A killed bob can leave the child partway up; without this reset the next one would swing
    // between that height and `bobHeight` instead of from 0.
    start.y = 0.0f;
    child->SetLocalPosition(start);
    bobTween = Engine::DOLocalMoveY(*child, bobHeight, BobDuration);
    // −1 repeats without end, so the bob runs until StopBobbing kills it.
    bobTween.SetEase(Engine::Ease::OutCubic).SetLoops(-1, Engine::LoopType::Yoyo).SetUpdate(bobInRealTime);
}

void TooltipView::HideAnimated() {
    if (!gameObject().activeSelf()) {
        return;
    }
    gameObject().SetActive(false);
    StopBobbing();
}

void TooltipView::OnDestroy() {
    StopHideTimer();
    scaleTween.Kill();
    StopBobbing();
}

void TooltipView::StopHideTimer() {
    hideTimer.Kill();
    hideTimer = {};
}

void TooltipView::StopBobbing() {
    bobTween.Kill();
    bobTween = {};
}

} // namespace Game::UI
