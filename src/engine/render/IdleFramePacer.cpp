/*
 * Remembers the last busy moment and lowers the frame rate once it is QuietSeconds old; busy at
 * 5.0 means idle from 6.0.
 */
#include "engine/render/IdleFramePacer.h"

namespace Engine {

void IdleFramePacer::Observe(double now, bool input, FrameChange change) {
    if (!started_ || input || change == FrameChange::Moving) {
        started_ = true;
        busyAt_ = now;
    }
}

bool IdleFramePacer::IsIdle(double now) const {
    return started_ && now - busyAt_ >= QuietSeconds;
}

int IdleFramePacer::FramesPerSecond(int targetFramesPerSecond, double now) const {
    // While idle, a target of 60 or 0 gives 10, but a target of 5 stays 5.
    if (!IsIdle(now) || (targetFramesPerSecond > 0 && targetFramesPerSecond <= IdleFramesPerSecond)) {
        return targetFramesPerSecond;
    }
    return IdleFramesPerSecond;
}

} // namespace Engine
