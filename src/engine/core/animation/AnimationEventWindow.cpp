/*
 * Turns a span of playback time into event calls, going loop by loop and, within a loop, in the
 * order of the clip's event list, which is not sorted here.
 */
#include "engine/core/animation/AnimationEventWindow.h"

#include "engine/core/animation/AnimationEventRegistry.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Stops a looping clip of tiny length from firing its events without end in one step.
constexpr int MaxLoopsPerStep = 1000;

} // namespace

void FireAnimationEvents(GameObject& object, const AnimationClip& clip, float from, float to,
                         bool includeFrom, const std::function<bool()>& stillPlaying) {
    // An empty span passes when includeFrom is set, so a first step of zero length can still fire
    // a non-looping clip's event at its start.
    if (clip.events.empty() || clip.length <= 0.0f || (to <= from && !includeFrom)) {
        return;
    }
    const float length = clip.length;
    // With length 2, a span from 1.5 to 4.5 covers loops 0 to 2. An event at 1 then falls at 1, 3
    // and 5, and only 3 lies inside.
    const int firstLoop = clip.loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastLoop =
        clip.loop ? std::min(static_cast<int>(std::floor(to / length)), firstLoop + MaxLoopsPerStep) : 0;
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        for (const auto& event : clip.events) {
            const float at = static_cast<float>(loop) * length + event.time;
            const bool afterFrom = includeFrom ? at >= from : at > from;
            const bool beforeTo = clip.loop ? at < to : at <= to;
            if (!afterFrom || !beforeTo) {
                continue;
            }
            AnimationEventRegistry::Dispatch(object, event.functionName);
            if (!stillPlaying()) {
                return;
            }
        }
    }
}

} // namespace Engine
