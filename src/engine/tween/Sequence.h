#pragma once

#include "engine/tween/SequenceCore.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace Engine {

/// A handle to a sequence: tweens and callbacks laid out on one timeline that plays, loops, pauses,
/// completes and dies as one tween. Parts are added before the sequence starts; a tween added to a
/// sequence is driven by it and no longer by the manager.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// An empty sequence, given to the tween manager; it starts in the next tween update.
    static Sequence Create();

    /// Adds `tween` at the end of the timeline.
    Sequence& Append(const Tween& tween);
    /// Adds `tween` at the start time of the last tween added, so both play together.
    Sequence& Join(const Tween& tween);
    /// Adds `tween` at `time` seconds.
    Sequence& Insert(float time, const Tween& tween);
    /// Adds a pause at the end.
    Sequence& AppendInterval(float seconds);
    /// Adds a pause at the start; everything placed so far moves later.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float time, Callback callback);

private:
    explicit Sequence(std::shared_ptr<SequenceCore> core) : Tween(core), sequence_(std::move(core)) {}

    SequenceCore* LiveSequence() const { return IsActive() ? sequence_.get() : nullptr; }

    std::shared_ptr<SequenceCore> sequence_;
};

} // namespace Engine
