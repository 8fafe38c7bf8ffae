/*
 * Moves one playhead, held as elapsed delay, loop index and position in the loop, and reports its
 * progress to callbacks. Advance carries frame time through the delay, startup and the loops,
 * Complete jumps to the end, and RewindTo sets the playhead without callbacks; all three show the
 * result through Render. Render and the callbacks may restart, complete or kill the tween in
 * mid-step, so those requests bump generation_, and a step that called out stops when the number
 * has changed.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

int TweenCore::CompletedLoops() const {
    // Finish leaves loopIndex_ on the last loop, so three finished loops stand at index 2 and
    // report 3.
    return complete_ ? loopIndex_ + 1 : loopIndex_;
}

float TweenCore::Elapsed() const {
    return static_cast<float>(loopIndex_) * std::max(0.0f, Duration()) + position_;
}

float TweenCore::FullDuration() const {
    if (loops < 0) {
        return std::numeric_limits<float>::infinity();
    }
    // A loop count of 0 counts as one loop; delay 0.5, duration 2 and loops 3 give 6.5.
    return delay + std::max(0.0f, Duration()) * static_cast<float>(std::max(1, loops));
}

float TweenCore::FullPosition() const {
    return delayElapsed_ + Elapsed();
}

bool TweenCore::GuardsAlive() const {
    return (!linkAlive || linkAlive()) && (!targetAlive || targetAlive());
}

void TweenCore::Play() {
    if (active_) {
        playing_ = true;
    }
}

void TweenCore::Pause() {
    playing_ = false;
}

void TweenCore::Restart() {
    if (!active_ || nested_) {
        return;
    }
    if (!GuardsAlive()) {
        KillSilently();
        return;
    }
    // started_ and startupDone_ stay as they are, so a replay neither fires onStart again nor
    // captures the start values anew.
    ++generation_;
    delayElapsed_ = 0.0f;
    loopIndex_ = 0;
    position_ = 0.0f;
    complete_ = false;
    playing_ = true;
    OnRestarted();
}

void TweenCore::OnRestarted() {
    if (startupDone_) {
        Render(0.0f, 0);
    }
}

void TweenCore::Complete() {
    if (!active_ || complete_ || nested_) {
        return;
    }
    if (!GuardsAlive()) {
        KillSilently();
        return;
    }
    ++generation_;
    delayElapsed_ = delay;
    EnsureStartup();
    if (!started_) {
        started_ = true;
        if (!Fire(onStart)) {
            return;
        }
    }
    if (loops >= 0) {
        // With 4 yoyo loops this is index 3, a backwards loop, so the tween completes on its start
        // value.
        loopIndex_ = std::max(0, loops - 1);
    }
    position_ = std::max(0.0f, Duration());
    const std::uint32_t generation = generation_;
    Render(position_, loopIndex_);
    if (!active_ || generation != generation_) {
        return;
    }
    Finish();
}

void TweenCore::Kill(bool complete) {
    if (!active_) {
        return;
    }
    if (complete) {
        Complete();
        // Completing may already have killed the tween through autoKill; going on would run onKill
        // twice.
        if (!active_) {
            return;
        }
    }
    const bool objectsAlive = GuardsAlive();
    ++generation_;
    // Cleared before onKill runs, so a Kill from inside that callback returns at once.
    active_ = false;
    playing_ = false;
    OnKilled();
    if (objectsAlive && onKill) {
        onKill();
    }
}

void TweenCore::KillSilently() {
    if (!active_) {
        return;
    }
    ++generation_;
    active_ = false;
    playing_ = false;
    OnKilled();
}

void TweenCore::Advance(float dt) {
    if (!active_ || complete_) {
        return;
    }
    if (!GuardsAlive()) {
        KillSilently();
        return;
    }
    if (!(dt >= 0.0f)) {
        dt = 0.0f; // negative or NaN frame times never run a tween backwards
    }
    if (delayElapsed_ < delay) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay) {
            return;
        }
        // Time beyond the delay goes into the first loop: delay 0.5, 0.4 elapsed and dt 0.3 leave
        // 0.2 to play.
        dt = delayElapsed_ - delay;
        delayElapsed_ = delay;
    }
    EnsureStartup();
    if (!started_) {
        started_ = true;
        if (!Fire(onStart)) {
            return;
        }
    }
    const std::uint32_t generation = generation_;
    const float loopDuration = std::max(0.0f, Duration());
    float pos = position_ + dt;
    // One step can cross several loops: in an endless tween of duration 1, position 0.75 and dt
    // 1.5 give 2.25, so two loop ends are shown before it rests at 0.25.
    while (true) {
        if (pos < loopDuration) {
            position_ = pos;
            Render(position_, loopIndex_);
            if (active_ && generation == generation_) {
                Fire(onUpdate);
            }
            return;
        }
        pos -= loopDuration;
        position_ = loopDuration;
        Render(loopDuration, loopIndex_);
        if (!active_ || generation != generation_) {
            return;
        }
        if (loops >= 0 && loopIndex_ + 1 >= loops) {
            Finish();
            return;
        }
        if (!Fire(onStepComplete)) {
            return;
        }
        ++loopIndex_;
        position_ = 0.0f;
        if (loopType != LoopType::Yoyo) {
            OnLoopBegin();
        }
        // Subtracting a zero length never shrinks pos, so without this return the loop would not
        // end.
        if (loopDuration <= 0.0f && loops < 0) {
            return; // an endless loop of no length plays one loop per step
        }
    }
}

void TweenCore::RewindTo(float fullPosition) {
    if (!active_ || !startupDone_) {
        return;
    }
    if (!GuardsAlive()) {
        KillSilently();
        return;
    }
    complete_ = false;
    const float loopDuration = std::max(0.0f, Duration());
    const float p = std::max(0.0f, fullPosition);
    delayElapsed_ = std::min(p, delay);
    const float played = p - delayElapsed_;
    const int lastLoop = loops < 0 ? std::numeric_limits<int>::max() : std::max(0, loops - 1);
    if (loopDuration <= 0.0f) {
        loopIndex_ = 0;
        position_ = 0.0f;
    } else {
        const float whole = std::floor(played / loopDuration);
        // With delay 1, duration 2 and loops 3, position 6 gives 5 played, so index 2 at 1.
        // Position 7 would give index 3; the clamp keeps it at the end of loop 2.
        loopIndex_ = whole >= static_cast<float>(lastLoop) ? lastLoop : static_cast<int>(whole);
        position_ = std::min(loopDuration, played - static_cast<float>(loopIndex_) * loopDuration);
    }
    Render(position_, loopIndex_);
}

void TweenCore::EnsureStartup() {
    if (!startupDone_) {
        // Set before the call, so a request made from within Startup cannot start it a second
        // time.
        startupDone_ = true;
        Startup();
    }
}

bool TweenCore::Fire(const Callback& callback) {
    if (!callback) {
        return active_;
    }
    const std::uint32_t generation = generation_;
    callback();
    return active_ && generation == generation_;
}

void TweenCore::Finish() {
    // Set before the callbacks, so calling Complete from one of them does nothing.
    complete_ = true;
    if (!Fire(onUpdate) || !Fire(onStepComplete) || !Fire(onComplete)) {
        return;
    }
    // A nested tween stays active after completing, so RewindTo can still move it back.
    if (!nested_ && autoKill) {
        Kill(false);
    }
}

} // namespace Engine
