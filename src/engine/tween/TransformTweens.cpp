/*
 * Builds tweens that read and write one property of a Transform. The public functions choose a
 * getter and setter pair and hand it to a helper in the unnamed namespace, which wraps the pair in
 * closures, makes the tween with Tween::To and passes it through Bind. Punches and shakes use the
 * same helpers but replace the evaluator, so that the value becomes the start combined with an
 * offset worked out from t. The getter and setter closures reach the transform through a Ref and
 * test it on each call, because a tween can outlive its transform.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/PunchMotion.h"
#include "engine/tween/ShakePath.h"

#include <memory>
#include <utility>

namespace Engine {
namespace {

using VectorGetter = Vector3 (Transform::*)() const;
using VectorSetter = void (Transform::*)(Vector3);
using RotationGetter = Quaternion (Transform::*)() const;
using RotationSetter = void (Transform::*)(Quaternion);

/// Makes the transform the tween's target and stops the tween once the transform is gone.
template <class T>
Tweener<T> Bind(Tweener<T> tween, const Transform& transform) {
    tween.SetTarget(&transform);
    // The closure keeps what Life() returns and not the transform itself, so the test can still
    // run after the transform is gone.
    tween.Core()->targetAlive = [life = transform.Life()] { return life->object != nullptr; };
    return tween;
}

// Turns a pair of member pointers into the two closures Tween::To needs. When the transform is
// gone the getter answers zero and the setter drops the value, so neither follows a null pointer.
Tweener<Vector3> VectorTween(Transform& transform, VectorGetter get, VectorSetter set, Vector3 endValue,
                             float duration) {
    const Ref<Transform> ref(transform);
    return Bind(Tween::To(
                    [ref, get] {
                        const Transform* t = ref.Get();
                        return t != nullptr ? (t->*get)() : Vector3::Zero();
                    },
                    [ref, set](const Vector3& v) {
                        if (Transform* t = ref.Get()) {
                            (t->*set)(v);
                        }
                    },
                    endValue, duration),
                transform);
}

// Returns a reference into v, so callers can assign through it as well as read. 0 is x, 1 is y,
// and every other number falls through to z.
float& Axis(Vector3& v, int axis) {
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

/// A tween of one axis; the other two are read anew on every step, so other tweens may move them.
Tweener<float> AxisTween(Transform& transform, VectorGetter get, VectorSetter set, int axis, float endValue,
                         float duration) {
    const Ref<Transform> ref(transform);
    return Bind(Tween::To(
                    [ref, get, axis] {
                        const Transform* t = ref.Get();
                        // A local copy that is not const, because Axis takes a reference it could
                        // write through.
                        Vector3 v = t != nullptr ? (t->*get)() : Vector3::Zero();
                        return Axis(v, axis);
                    },
                    [ref, get, set, axis](const float& value) {
                        if (Transform* t = ref.Get()) {
                            // Reads the whole vector, changes one component and writes it all
                            // back: with (1, 2, 3), axis 1 and value 5 the transform gets (1, 5,
                            // 3). Keeping the vector from an earlier step instead would undo what
                            // other tweens did to the other two axes.
                            Vector3 v = (t->*get)();
                            Axis(v, axis) = value;
                            (t->*set)(v);
                        }
                    },
                    endValue, duration),
                transform);
}

// Passes quaternions straight through with no detour over Euler angles; a missing transform reads
// as identity. DOShakeRotation builds on this and swaps the evaluator.
Tweener<Quaternion> RotationTween(Transform& transform, RotationGetter get, RotationSetter set,
                                  Quaternion endValue, float duration) {
    const Ref<Transform> ref(transform);
    return Bind(Tween::To(
                    [ref, get] {
                        const Transform* t = ref.Get();
                        return t != nullptr ? (t->*get)() : Quaternion::Identity();
                    },
                    [ref, set](const Quaternion& q) {
                        if (Transform* t = ref.Get()) {
                            (t->*set)(q);
                        }
                    },
                    endValue, duration),
                transform);
}

// Tweens a rotation as three angles in degrees: the getter splits the current rotation into Euler
// angles and the setter builds a quaternion from them again. The mode decides only how the values
// between the two ends are found.
Tweener<Vector3> EulerTween(Transform& transform, RotationGetter get, RotationSetter set, Vector3 endValue,
                            float duration, RotateMode mode) {
    const Ref<Transform> ref(transform);
    auto tween = Bind(Tween::To(
                          [ref, get] {
                              const Transform* t = ref.Get();
                              return t != nullptr ? (t->*get)().EulerAngles() : Vector3::Zero();
                          },
                          [ref, set](const Vector3& degrees) {
                              if (Transform* t = ref.Get()) {
                                  (t->*set)(Quaternion::Euler(degrees));
                              }
                          },
                          endValue, duration),
                      transform);
    // FastBeyond360 keeps the tweener's own Vector3 evaluation. Going from 0 to 720 about one axis
    // it makes two full turns, while Fast sees two equal rotations and does not visibly move.
    if (mode == RotateMode::Fast) {
        tween.SetEvaluator([](const Vector3& start, const Vector3& end, float t) {
            // The ends are returned as given, because a trip through a quaternion loses full
            // turns: 450 degrees is the same rotation as 90. The tween therefore finishes on
            // exactly the angles the caller asked for.
            if (t == 0.0f || t == 1.0f) {
                return t == 0.0f ? start : end;
            }
            // The slerp works on rotations, but the tween carries angles, so the result is turned
            // back into Euler angles for the setter.
            return Quaternion::SlerpUnclamped(Quaternion::Euler(start), Quaternion::Euler(end), t)
                .EulerAngles();
        });
    }
    return tween;
}

// Base of the punches and the position shake: each step writes the start value plus offsetAt(t).
// The tween ends where it began only if offsetAt(1) is zero, which a new offset function has to
// ensure itself.
Tweener<Vector3> OffsetTween(Transform& transform, VectorGetter get, VectorSetter set, float duration,
                             std::function<Vector3(float)> offsetAt) {
    // The current value only fills the end value parameter; the evaluator set below ignores its
    // second argument.
    auto tween = VectorTween(transform, get, set, (transform.*get)(), duration);
    tween.SetEvaluator([offsetAt = std::move(offsetAt)](const Vector3& start, const Vector3&, float t) {
        return start + offsetAt(t);
    });
    // offsetAt already shapes the motion over time, so t should reach it evenly; another ease
    // would bunch the swings together.
    tween.SetEase(Ease::Linear);
    return tween;
}

// Draws the random points right here, when the tween is made, after SwingCount has turned vibrato
// and duration into a number of points. Nothing is drawn during playback, so a looping shake
// follows the same path in each loop.
ShakePath DrawShake(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakePath(strength, PunchMotion::SwingCount(vibrato, duration), randomness, fadeOut,
                     [](float min, float max) { return Random::Range(min, max); });
}

} // namespace

Tweener<Vector3> DOMove(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::position, &Transform::SetPosition, endValue, duration);
}
Tweener<float> DOMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 0, endValue, duration);
}
Tweener<float> DOMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 1, endValue, duration);
}
Tweener<float> DOMoveZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::position, &Transform::SetPosition, 2, endValue, duration);
}
// Writes the same property as DOPunchPosition and DOShakePosition. Those set the whole vector from
// their own start value, so running them together with a local move makes each overwrite the
// other's result.
Tweener<Vector3> DOLocalMove(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, endValue,
                       duration);
}
Tweener<float> DOLocalMoveX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 0, endValue,
                     duration);
}
Tweener<float> DOLocalMoveY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 1, endValue,
                     duration);
}
Tweener<float> DOLocalMoveZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, 2, endValue,
                     duration);
}

Tweener<Vector3> DORotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return EulerTween(transform, &Transform::rotation, &Transform::SetRotation, endValue, duration, mode);
}
Tweener<Vector3> DOLocalRotate(Transform& transform, Vector3 endValue, float duration, RotateMode mode) {
    return EulerTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, endValue, duration,
                      mode);
}
// Takes the end rotation as a quaternion, so there is no RotateMode: a quaternion cannot say how
// many full turns to make.
Tweener<Quaternion> DORotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotationTween(transform, &Transform::rotation, &Transform::SetRotation, endValue, duration);
}
Tweener<Quaternion> DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration) {
    return RotationTween(transform, &Transform::localRotation, &Transform::SetLocalRotation, endValue,
                         duration);
}

Tweener<Vector3> DOScale(Transform& transform, Vector3 endValue, float duration) {
    return VectorTween(transform, &Transform::localScale, &Transform::SetLocalScale, endValue, duration);
}
// Uniform scale: 2 becomes (2, 2, 2), whatever proportions the transform has at the start.
Tweener<Vector3> DOScale(Transform& transform, float endValue, float duration) {
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}
Tweener<float> DOScaleX(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 0, endValue, duration);
}
Tweener<float> DOScaleY(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 1, endValue, duration);
}
Tweener<float> DOScaleZ(Transform& transform, float endValue, float duration) {
    return AxisTween(transform, &Transform::localScale, &Transform::SetLocalScale, 2, endValue, duration);
}

Tweener<Vector3> DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato,
                              float elasticity) {
    // Captured by value below, so the evaluator has its own copy of the motion and does not depend
    // on this call's locals.
    const PunchMotion motion(punch, PunchMotion::SwingCount(vibrato, duration), elasticity);
    return OffsetTween(transform, &Transform::localScale, &Transform::SetLocalScale, duration,
                       [motion](float t) { return motion.OffsetAt(t); });
}

Tweener<Vector3> DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato,
                                 float elasticity) {
    const PunchMotion motion(punch, PunchMotion::SwingCount(vibrato, duration), elasticity);
    return OffsetTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, duration,
                       [motion](float t) { return motion.OffsetAt(t); });
}

Tweener<Vector3> DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato,
                                 float randomness, bool fadeOut) {
    // Held by a shared pointer because std::function copies its closure when it is itself copied;
    // the copies then share one read-only path instead of duplicating its points.
    auto path =
        std::make_shared<const ShakePath>(DrawShake(duration, strength, vibrato, randomness, fadeOut));
    return OffsetTween(transform, &Transform::localPosition, &Transform::SetLocalPosition, duration,
                       [path](float t) { return path->OffsetAt(t); });
}

Tweener<Vector3> DOShakePosition(Transform& transform, float duration, float strength, int vibrato,
                                 float randomness, bool fadeOut) {
    return DOShakePosition(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                           fadeOut);
}

Tweener<Quaternion> DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato,
                                    float randomness, bool fadeOut) {
    auto path =
        std::make_shared<const ShakePath>(DrawShake(duration, strength, vibrato, randomness, fadeOut));
    // As in OffsetTween, the current rotation is only a filler for the end value, which the
    // evaluator does not use. OffsetTween itself cannot serve here, since rotations are combined
    // by multiplying and not by adding.
    auto tween = RotationTween(transform, &Transform::localRotation, &Transform::SetLocalRotation,
                               transform.localRotation(), duration);
    tween.SetEvaluator([path](const Quaternion& start, const Quaternion&, float t) {
        const Vector3 offset = path->OffsetAt(t);
        // A zero offset returns start untouched, so at t = 1, where the path is back at zero, the
        // original rotation is restored without rounding. Otherwise the product is normalized to
        // keep rounding errors from leaving a quaternion that is not of unit length.
        return offset == Vector3::Zero() ? start : (start * Quaternion::Euler(offset)).Normalized();
    });
    tween.SetEase(Ease::Linear);
    return tween;
}

Tweener<Quaternion> DOShakeRotation(Transform& transform, float duration, float strength, int vibrato,
                                    float randomness, bool fadeOut) {
    return DOShakeRotation(transform, duration, Vector3{strength, strength, strength}, vibrato, randomness,
                           fadeOut);
}

// Finds tweens by the address that Bind stored as their target. A tween given another target with
// SetTarget afterwards is no longer reached from here.
int DOKill(const Transform& transform, bool complete) {
    return Tween::Kill(&transform, complete);
}

int DOComplete(const Transform& transform) {
    return Tween::Complete(&transform);
}

} // namespace Engine
