/*
 * Plays and resets a scale on one transform. Every play or reset first kills the tween kept in
 * `tween`, so an earlier animation does not go on writing over the new scale. Awake stores the
 * scale that EndScale returns when `isStartScaleSaving` is set; before it has run, that value is
 * one.
 */
#include "ui/Widgets/ScaleTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

namespace Game::UI {

Engine::Transform* ScaleTween::Target() const {
    Engine::Transform* set = target.Get();
    return set != nullptr ? set : &transform();
}

Engine::Vector3 ScaleTween::EndScale() const {
    return isStartScaleSaving ? savedScale : Engine::Vector3::One() * endScale;
}

void ScaleTween::Awake() {
    savedScale = Target()->localScale();
}

void ScaleTween::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void ScaleTween::OnDestroy() {
    tween.Kill();
}

void ScaleTween::Play(std::function<void()> onFinished) {
    PlayScale(std::move(onFinished));
}

Engine::Tween ScaleTween::PlayScale(std::function<void()> onFinished) {
    tween.Kill();
    Engine::Transform& scaled = *Target();
    scaled.SetLocalScale(Engine::Vector3::One() * startScale);
    const Engine::Vector3 end = EndScale();
    Engine::Ref<Engine::Transform> finished(scaled);
    // The callback captures copies and a Ref, not `this`. It writes the exact end scale only if
    // the transform still exists, while `onFinished` runs either way.
    tween = Engine::DOScale(scaled, end, duration).SetEase(ease).OnComplete([finished, end, onFinished] {
        if (Engine::Transform* done = finished.Get()) {
            done->SetLocalScale(end);
        }
        if (onFinished) {
            onFinished();
        }
    });
    return tween;
}

void ScaleTween::ResetScale() {
    tween.Kill();
    Target()->SetLocalScale(EndScale());
}

void ScaleTween::ResetToZero() {
    tween.Kill();
    Target()->SetLocalScale(Engine::Vector3::Zero());
}

} // namespace Game::UI
