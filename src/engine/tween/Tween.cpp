/*
 * Implements the handle through which callers make and steer tweens. The To overloads pass their
 * arguments on to Tweener<T>::Create, while DelayedCall builds a sequence and adds it to the
 * TweenManager itself. The settings and controls first ask Live() for the core and do nothing when
 * it is null, so a chain of calls stays valid on an empty handle or after a kill. Copies of a
 * handle share one core, so a change made through one shows in the others.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

#include <memory>
#include <utility>

namespace Engine {

Tweener<float> Tween::To(std::function<float()> getter, std::function<void(const float&)> setter,
                         float endValue, float duration) {
    return Tweener<float>::Create(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<Vector2> Tween::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                           Vector2 endValue, float duration) {
    return Tweener<Vector2>::Create(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<Vector3> Tween::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                           Vector3 endValue, float duration) {
    return Tweener<Vector3>::Create(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<Quaternion> Tween::To(std::function<Quaternion()> getter,
                              std::function<void(const Quaternion&)> setter, Quaternion endValue,
                              float duration) {
    return Tweener<Quaternion>::Create(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<Color> Tween::To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                         Color endValue, float duration) {
    return Tweener<Color>::Create(std::move(getter), std::move(setter), endValue, duration);
}

Tweener<float> Tween::Virtual(float from, float to, float duration, std::function<void(float)> onUpdate) {
    // Stands in for the object a To tween would read and write. The getter and setter share this
    // float, which keeps it alive for as long as either closure exists.
    auto value = std::make_shared<float>(from);
    return Tweener<float>::Create([value] { return *value; },
                                  [value, onUpdate = std::move(onUpdate)](const float& v) {
                                      *value = v;
                                      // An empty onUpdate is allowed; the value still advances.
                                      if (onUpdate) {
                                          onUpdate(v);
                                      }
                                  },
                                  to, duration);
}

Tween Tween::DelayedCall(float delay, Callback callback, bool ignoreTimeScale) {
    auto core = std::make_shared<SequenceCore>();
    core->ignoreTimeScale = ignoreTimeScale;
    // Gives the empty timeline the length of the delay, so the callback placed next sits at its
    // very end. Both steps come before Add, because a sequence takes no callback once it has
    // started.
    core->Extend(delay);
    core->InsertCallback(delay, std::move(callback));
    TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}

int Tween::Kill(const void* target, bool complete) {
    return TweenManager::Instance().Kill(target, complete);
}

int Tween::Complete(const void* target) {
    return TweenManager::Instance().Complete(target);
}

Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* core = Live()) {
        core->ease = ease;
        // Drops a curve set earlier through the other overload, so that the named ease is the only
        // one left.
        core->customEase = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(EaseFunction curve) {
    if (TweenCore* core = Live()) {
        core->customEase = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    TweenCore* core = Live();
    // Once the tween has started or belongs to a sequence the call is silently ignored, yet still
    // returns the handle for chaining.
    if (core != nullptr && !core->IsStarted() && !core->IsNested()) {
        // Negative values and NaN both fail the comparison and become 0.
        core->delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    TweenCore* core = Live();
    if (core != nullptr && !core->IsStarted() && !core->IsNested()) {
        // Any negative count means endless and is stored as -1, and 0 becomes a single loop: -5
        // gives -1, 0 gives 1, 3 stays 3.
        core->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (TweenCore* core = Live()) {
        core->ignoreTimeScale = unscaled;
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (TweenCore* core = Live()) {
        // Only the address is stored, as a key for Kill and Complete.
        core->target = target;
    }
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    if (TweenCore* core = Live()) {
        // Kept apart from targetAlive, so linking a transform tween to another object leaves the
        // check on its own transform in place.
        core->linkAlive = [life = object.Life()] { return life->object != nullptr; };
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (TweenCore* core = Live()) {
        core->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (TweenCore* core = Live()) {
        // Each event has one slot: a second call replaces the first callback, here and in the
        // setters below.
        core->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    if (TweenCore* core = Live()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    if (TweenCore* core = Live()) {
        core->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (TweenCore* core = Live()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (TweenCore* core = Live()) {
        core->onKill = std::move(callback);
    }
    return *this;
}

Tween& Tween::Play() {
    if (TweenCore* core = Live()) {
        core->Play();
    }
    return *this;
}

Tween& Tween::Pause() {
    if (TweenCore* core = Live()) {
        core->Pause();
    }
    return *this;
}

Tween& Tween::Restart() {
    // A killed tween has no live core, so replaying a finished one needs SetAutoKill(false)
    // beforehand.
    if (TweenCore* core = Live()) {
        core->Restart();
    }
    return *this;
}

void Tween::Complete() {
    if (TweenCore* core = Live()) {
        core->Complete();
    }
}

void Tween::Kill(bool complete) {
    if (TweenCore* core = Live()) {
        core->Kill(complete);
    }
}

} // namespace Engine
