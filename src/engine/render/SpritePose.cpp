/*
 * Computes a sprite's displacement from the clip's motion and the phase of its current cycle, with
 * distances scaled by the sprite's height. Without an active animator and a clip the default pose
 * is returned, with `resting` false.
 */
#include "engine/render/SpritePose.h"

#include "engine/core/animation/Animator.h"
#include "engine/core/math/Mathf.h"

#include <cmath>

namespace Engine {

SpritePose SpritePose::From(const Animator* animator, float height) {
    SpritePose pose;
    if (animator == nullptr || !animator->isActiveAndEnabled() || !animator->currentClip()) {
        return pose;
    }
    const AnimationClip& clip = *animator->currentClip();
    const float cycles = animator->normalizedTime();
    // A looping clip keeps the fraction, so 2.75 cycles give 0.75; others stop at 1 and hold their
    // last pose.
    const float phase = clip.loop ? cycles - std::floor(cycles) : Mathf::Clamp01(cycles);
    const float wave = std::sin(2.0f * Mathf::Pi * phase);
    switch (clip.motion) {
    case ClipMotion::None:
        break;
    case ClipMotion::IdleBob:
        pose.resting = clip.loop;
        pose.lift = 0.03f * height * (0.5f + 0.5f * wave);
        pose.scale = {1.0f - 0.02f * wave, 1.0f + 0.02f * wave};
        break;
    case ClipMotion::Walk:
        pose.lift = 0.08f * height * std::fabs(wave);
        pose.tilt = 6.0f * wave;
        break;
    // The two parts meet at -0.1 * height at phase 0.25, and the strike is back at 0 at phase 1.
    case ClipMotion::AttackLunge:
        // Wind back a little, then strike forward and return.
        pose.lunge = phase < 0.25f ? -0.1f * height * (phase / 0.25f)
                                   : 0.35f * height * std::sin(Mathf::Pi * (phase - 0.25f) / 0.75f) -
                                         0.1f * height * (1.0f - (phase - 0.25f) / 0.75f);
        break;
    case ClipMotion::DeathFall:
        pose.tilt = 90.0f * Mathf::Clamp01(phase / 0.6f);
        // Fading starts once the fall ends at 0.6: phase 0.8 gives alpha 0.5.
        pose.alpha = phase < 0.6f ? 1.0f : 1.0f - (phase - 0.6f) / 0.4f;
        break;
    }
    return pose;
}

} // namespace Engine
