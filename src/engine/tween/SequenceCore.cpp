/*
 * Keeps tweens and callbacks as parts sorted by start time and plays them by moving a playhead.
 * Building calls pass through CanChange and adjust the parts and the duration. Render turns the
 * eased position into a target time, then moves forward or backward over the parts between the old
 * and new playhead. Loop starts and restarts rewind the parts, and killing the sequence kills them
 * too. Parts may run callbacks that change the sequence, so the moving loops check for that after
 * each part.
 */
#include "engine/tween/SequenceCore.h"

#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Engine {
namespace {

constexpr std::string_view ClassName = "Sequence";

} // namespace

bool SequenceCore::CanChange() const {
    if (!IsActive() || IsStarted() || IsNested()) {
        PlatformLog::ClassMessage(
            LogType::Warning, ClassName,
            "a sequence can only be changed before it starts and while it is not a part");
        return false;
    }
    return true;
}

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& tween) {
    if (!CanChange()) {
        return false;
    }
    if (!tween || tween.get() == this || !tween->IsActive() || tween->IsStarted() || tween->IsNested()) {
        PlatformLog::ClassMessage(
            LogType::Warning, ClassName,
            "only a live tween that has not started and is in no sequence can be added");
        return false;
    }
    if (tween->loops < 0) {
        PlatformLog::ClassMessage(LogType::Warning, ClassName,
                                  "an endless tween in a sequence plays one loop");
        // Has to happen before FullDuration is read below, as the sequence needs a finite length.
        tween->loops = 1;
    }
    tween->MarkNested();
    const float at = std::max(0.0f, time);
    lastInsertTime_ = at;
    // The end moves only if the tween reaches past it: a 2 second tween at 1 extends a 1.5 second
    // sequence to 3.
    duration_ = std::max(duration_, at + tween->FullDuration());
    Place({at, tween, {}});
    return true;
}

bool SequenceCore::InsertCallback(float time, Callback callback) {
    if (!CanChange()) {
        return false;
    }
    const float at = std::max(0.0f, time);
    // lastInsertTime_ is left alone, so Join keeps following the last tween, not the callback.
    duration_ = std::max(duration_, at);
    Place({at, nullptr, std::move(callback)});
    return true;
}

bool SequenceCore::Prepend(float interval) {
    if (!CanChange()) {
        return false;
    }
    const float shift = std::max(0.0f, interval);
    for (Part& part : parts_) {
        part.time += shift;
    }
    duration_ += shift;
    // Moves with the parts, so a later Join still meets the last tween.
    lastInsertTime_ += shift;
    return true;
}

bool SequenceCore::Extend(float interval) {
    if (!CanChange()) {
        return false;
    }
    duration_ += std::max(0.0f, interval);
    return true;
}

int SequenceCore::KillPartsOf(const void* targetId) {
    int count = 0;
    for (const Part& part : parts_) {
        if (!part.tween || !part.tween->IsActive()) {
            continue;
        }
        if (part.tween->target == targetId) {
            // A matching part counts once, whatever it contains; only parts that do not match are
            // searched further down.
            part.tween->Kill(false);
            ++count;
        } else {
            count += part.tween->KillPartsOf(targetId);
        }
    }
    return count;
}

void SequenceCore::Place(Part part) {
    // Goes behind parts with the same time, so simultaneous parts run in the order they were
    // added.
    const auto at = std::upper_bound(parts_.begin(), parts_.end(), part.time,
                                     [](float time, const Part& p) { return time < p.time; });
    parts_.insert(at, std::move(part));
}

void SequenceCore::Render(float position, int loopIndex) {
    // A sequence without length counts as finished at once, which also avoids dividing by zero.
    float t = duration_ > 0.0f ? position / duration_ : 1.0f;
    if (IsBackwardsLoop(loopIndex)) {
        t = 1.0f - t;
    }
    // The ease bends the whole timeline. A curve that overshoots can move the target back during a
    // forward loop, so the direction is chosen by comparing times, not by the loop.
    const float target = duration_ * EaseAt(t);
    const float from = playhead_;
    const bool includeFrom = includePlayhead_;
    // Set before the parts run: a callback may restart the sequence and rewind the playhead itself.
    playhead_ = target;
    if (target >= from) {
        // A callback exactly at the playhead has now run and must not run again on the next step.
        // A backward move or a rewind sets the flag again.
        includePlayhead_ = false;
        MoveForward(from, target, includeFrom);
    } else {
        includePlayhead_ = true;
        MoveBackward(from, target);
    }
}

void SequenceCore::MoveForward(float from, float to, bool includeFrom) {
    const std::uint32_t generation = Generation();
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        const Part& part = parts_[i];
        if (part.time > to) {
            break;
        }
        if (part.tween) {
            // An own reference keeps the tween alive while it runs, even if a callback changes the
            // parts.
            const std::shared_ptr<TweenCore> tween = part.tween;
            if (!tween->IsActive() || tween->IsComplete()) {
                continue;
            }
            const float local = to - part.time;
            if (local >= tween->FullDuration()) {
                // An infinite step finishes the part with all its loops, leaving no remainder from
                // rounding.
                tween->Advance(std::numeric_limits<float>::infinity());
            } else {
                // Advance takes a step, not a position: for a part at 1 that has played 1.2, a
                // playhead at 2.5 gives 1.5 - 1.2 = 0.3.
                tween->Advance(local - tween->FullPosition());
            }
        } else if (includeFrom ? part.time >= from : part.time > from) {
            if (part.callback) {
                part.callback();
            }
        }
        // The part may have killed or restarted this sequence; going on would play parts against
        // an outdated playhead.
        if (!IsActive() || Generation() != generation) {
            return;
        }
    }
}

void SequenceCore::MoveBackward(float from, float to) {
    const std::uint32_t generation = Generation();
    // Backwards, so when two tweens share a value the earlier one writes last.
    for (std::size_t i = parts_.size(); i-- > 0;) {
        const Part& part = parts_[i];
        // Skips callbacks, which do not run backwards, parts that start after the old playhead,
        // and parts that end before the new one. Going from 3 to 2, a part over 0 to 1.5 is
        // skipped and one over 1 to 2.5 is rewound to 1.
        if (!part.tween || part.time > from || part.time + part.tween->FullDuration() < to) {
            continue;
        }
        const std::shared_ptr<TweenCore> tween = part.tween;
        tween->RewindTo(to - part.time);
        if (!IsActive() || Generation() != generation) {
            return;
        }
    }
}

void SequenceCore::RewindParts() {
    // Last part first, so a value shared by several tweens ends at the start value of the
    // earliest.
    for (std::size_t i = parts_.size(); i-- > 0;) {
        if (parts_[i].tween) {
            const std::shared_ptr<TweenCore> tween = parts_[i].tween;
            tween->RewindTo(0.0f);
        }
    }
    playhead_ = 0.0f;
    // Lets callbacks at time 0 run again in the coming pass.
    includePlayhead_ = true;
}

void SequenceCore::OnLoopBegin() {
    RewindParts();
}

void SequenceCore::OnRestarted() {
    RewindParts();
}

// The parts are driven by this sequence alone, so they have to end with it.
void SequenceCore::OnKilled() {
    for (const Part& part : parts_) {
        if (part.tween) {
            part.tween->KillSilently();
        }
    }
}

} // namespace Engine
