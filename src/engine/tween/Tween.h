#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"

#include <functional>
#include <memory>

namespace Engine {

class Object;
template <class T>
class Tweener;

/// A handle to a tween or a sequence. Copies share the tween; an empty handle, or one whose tween was
/// killed, answers IsActive() false and ignores every call. The settings take effect when given before
/// the tween starts (loops and delay) or at once (ease, callbacks, time mode).
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    // ---- creation ------------------------------------------------------------------------------
    /// Tweens the value behind `getter`/`setter` to `endValue` in `duration` seconds; it starts playing
    /// in the next tween update and reads its start value then.
    static Tweener<float> To(std::function<float()> getter, std::function<void(const float&)> setter,
                             float endValue, float duration);
    static Tweener<Vector2> To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                               Vector2 endValue, float duration);
    static Tweener<Vector3> To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                               Vector3 endValue, float duration);
    static Tweener<Quaternion> To(std::function<Quaternion()> getter,
                                  std::function<void(const Quaternion&)> setter, Quaternion endValue,
                                  float duration);
    static Tweener<Color> To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                             Color endValue, float duration);
    /// A float from `from` to `to` handed to `onUpdate` on every step, with no object behind it.
    static Tweener<float> Virtual(float from, float to, float duration, std::function<void(float)> onUpdate);
    /// Calls `callback` once after `delay` seconds, real time unless `ignoreTimeScale` is false.
    static Tween DelayedCall(float delay, Callback callback, bool ignoreTimeScale = true);

    // ---- acting on every tween of a target -------------------------------------------------------
    /// Kills every tween whose target is `target` (parts of sequences too); with `complete` they first
    /// jump to their end. Returns how many.
    static int Kill(const void* target, bool complete = false);
    /// Completes every tween whose target is `target`. Returns how many.
    static int Complete(const void* target);

    // ---- settings -------------------------------------------------------------------------------
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    /// `count` loops in all, -1 for endless.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    /// True: real time, ignoring the time scale; false (the default): game time.
    Tween& SetUpdate(bool unscaled);
    Tween& SetTarget(const void* target);
    /// The tween is killed, without callbacks, once `object` (a game object or a component) is destroyed.
    Tween& SetLink(const Object& object);
    /// False keeps the tween after it completes so that Restart() can play it again.
    Tween& SetAutoKill(bool autoKill);

    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // ---- control --------------------------------------------------------------------------------
    Tween& Play();
    Tween& Pause();
    Tween& Restart();
    void Complete();
    void Kill(bool complete = false);

    // ---- state ----------------------------------------------------------------------------------
    bool IsActive() const { return core_ && core_->IsActive(); }
    bool IsPlaying() const { return core_ && core_->IsPlaying(); }
    bool IsComplete() const { return core_ && core_->IsComplete(); }
    /// Seconds played, delay excluded.
    float Elapsed() const { return core_ ? core_->Elapsed() : 0.0f; }
    /// Seconds of one loop.
    float Duration() const { return core_ ? core_->Duration() : 0.0f; }
    int CompletedLoops() const { return core_ ? core_->CompletedLoops() : 0; }
    const void* Target() const { return core_ ? core_->target : nullptr; }

    const std::shared_ptr<TweenCore>& Core() const { return core_; }

protected:
    /// The tween, when it can still change.
    TweenCore* Live() const { return IsActive() ? core_.get() : nullptr; }

private:
    std::shared_ptr<TweenCore> core_;
};

} // namespace Engine

#include "engine/tween/Tweener.h"
