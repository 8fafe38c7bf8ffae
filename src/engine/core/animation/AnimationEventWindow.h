#pragma once

#include "engine/core/animation/AnimationClip.h"

#include <functional>

namespace Engine {

class GameObject;

/// Fires the events of `clip` that playback passed while its time moved from `from` to `to` (seconds of
/// clip time, counting on past the length for a looping clip): once per loop for each event. The time
/// `from` itself counts only when `includeFrom` (the first step after the clip started), so an event at
/// 0 fires when the clip starts and a non-looping clip's event at its very end fires when it gets there.
/// After each call `stillPlaying` is asked whether to go on (a handler may stop or destroy the player).
void FireAnimationEvents(GameObject& object, const AnimationClip& clip, float from, float to,
                         bool includeFrom, const std::function<bool()>& stillPlaying);

} // namespace Engine
