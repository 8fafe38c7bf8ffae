#pragma once

#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Transform;

/// How an Euler-angle rotation tween turns.
enum class RotateMode {
    Fast,          ///< The shortest way to the end rotation (never more than 180 degrees).
    FastBeyond360, ///< Angle by angle from the start angles to the given ones, so full turns are kept.
};

// Tweens of a transform. Each has the transform as target (so Tween::Kill(&transform) and DOKill
// stop it) and stops writing, without callbacks, once the transform is destroyed. The start value is
// read when the tween starts.

// ---- position -------------------------------------------------------------------------------------
Tweener<Vector3> DOMove(Transform& transform, Vector3 endValue, float duration);
Tweener<float> DOMoveX(Transform& transform, float endValue, float duration);
Tweener<float> DOMoveY(Transform& transform, float endValue, float duration);
Tweener<float> DOMoveZ(Transform& transform, float endValue, float duration);
Tweener<Vector3> DOLocalMove(Transform& transform, Vector3 endValue, float duration);
Tweener<float> DOLocalMoveX(Transform& transform, float endValue, float duration);
Tweener<float> DOLocalMoveY(Transform& transform, float endValue, float duration);
Tweener<float> DOLocalMoveZ(Transform& transform, float endValue, float duration);

// ---- rotation -------------------------------------------------------------------------------------
/// World rotation to the Euler angles `endValue` (degrees).
Tweener<Vector3> DORotate(Transform& transform, Vector3 endValue, float duration,
                          RotateMode mode = RotateMode::Fast);
Tweener<Vector3> DOLocalRotate(Transform& transform, Vector3 endValue, float duration,
                               RotateMode mode = RotateMode::Fast);
Tweener<Quaternion> DORotateQuaternion(Transform& transform, Quaternion endValue, float duration);
Tweener<Quaternion> DOLocalRotateQuaternion(Transform& transform, Quaternion endValue, float duration);

// ---- scale (local) --------------------------------------------------------------------------------
Tweener<Vector3> DOScale(Transform& transform, Vector3 endValue, float duration);
Tweener<Vector3> DOScale(Transform& transform, float endValue, float duration);
Tweener<float> DOScaleX(Transform& transform, float endValue, float duration);
Tweener<float> DOScaleY(Transform& transform, float endValue, float duration);
Tweener<float> DOScaleZ(Transform& transform, float endValue, float duration);

// ---- punch and shake: they end where they started -------------------------------------------------
/// Pushes the local scale by `punch` and lets it swing back to the start. `vibrato` is the number of
/// swings per second, `elasticity` (0-1) how far the swings go past the start.
Tweener<Vector3> DOPunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                              float elasticity = 1.0f);
/// The same for the local position.
Tweener<Vector3> DOPunchPosition(Transform& transform, Vector3 punch, float duration, int vibrato = 10,
                                 float elasticity = 1.0f);
/// Shakes the local position within `strength` on each axis; `vibrato` turning points per second,
/// `randomness` in degrees (0: strictly back and forth), with `fadeOut` the shake dies down. The points
/// are drawn from the shared engine random generator when the tween is made.
Tweener<Vector3> DOShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                 float randomness = 90.0f, bool fadeOut = true);
Tweener<Vector3> DOShakePosition(Transform& transform, float duration, float strength = 1.0f,
                                 int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
/// Shakes the local rotation by up to `strength` degrees about each axis.
Tweener<Quaternion> DOShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10,
                                    float randomness = 90.0f, bool fadeOut = true);
Tweener<Quaternion> DOShakeRotation(Transform& transform, float duration, float strength = 90.0f,
                                    int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

// ---- every tween of a transform -------------------------------------------------------------------
/// Kills the tweens whose target is `transform`; returns how many.
int DOKill(const Transform& transform, bool complete = false);
/// Completes the tweens whose target is `transform`; returns how many.
int DOComplete(const Transform& transform);

} // namespace Engine
