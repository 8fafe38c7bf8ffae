#pragma once

#include <string>
#include <vector>

namespace Engine {

/// A call placed on a clip's time line: when playback passes `time` (seconds into the clip), the animator
/// calls the handler named `functionName` on the components of its object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
};

/// The movement a clip stands for. The renderer turns it into a pose of the object's sprite.
enum class ClipMotion { None, IdleBob, Walk, AttackLunge, DeathFall };

/// One animation: a length, whether it repeats, its events and the motion it shows.
struct AnimationClip {
    std::string name;
    float length = 1.0f; ///< Seconds at speed 1.
    bool loop = false;
    ClipMotion motion = ClipMotion::None;
    std::vector<AnimationEvent> events;

    bool HasEvent(const std::string& functionName) const {
        for (const auto& e : events) {
            if (e.functionName == functionName) {
                return true;
            }
        }
        return false;
    }
};

} // namespace Engine
