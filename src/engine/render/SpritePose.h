#pragma once

#include "engine/core/math/Vector2.h"

namespace Engine {

class Animator;

/// How a standing sprite is displaced by its animation: lifted, pushed forward (along the object's
/// forward axis), turned in the picture plane and faded.
struct SpritePose {
    float lift = 0.0f;  ///< World units up.
    float lunge = 0.0f; ///< World units along the object's forward axis.
    float tilt = 0.0f;  ///< Degrees, counter-clockwise on screen.
    Vector2 scale{1.0f, 1.0f};
    float alpha = 1.0f;
    /// At rest: the animation is the looping idle bob, which moves the sprite without anything happening.
    bool resting = false;

    /// The pose of a sprite `height` units tall in the animator's current state (rest without one).
    static SpritePose From(const Animator* animator, float height);
};

} // namespace Engine
