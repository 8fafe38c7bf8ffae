/*
 * Forwards each building call to the shared SequenceCore and returns the handle for chaining; on
 * an empty or dead handle the call does nothing.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/TweenManager.h"

#include <utility>

namespace Engine {

Sequence Sequence::Create() {
    auto core = std::make_shared<SequenceCore>();
    // The manager and the handle share the core.
    TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* core = LiveSequence()) {
        // The current end includes pauses and callbacks, not just tweens.
        core->Insert(core->Duration(), tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* core = LiveSequence()) {
        // Callbacks and appended pauses leave this time alone, so a Join after them still starts
        // with the last tween.
        core->Insert(core->LastInsertTime(), tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (SequenceCore* core = LiveSequence()) {
        core->Insert(time, tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* core = LiveSequence()) {
        core->Extend(seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (SequenceCore* core = LiveSequence()) {
        core->Prepend(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (SequenceCore* core = LiveSequence()) {
        // A callback takes no time, so a tween appended next starts at the same moment.
        core->InsertCallback(core->Duration(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float time, Callback callback) {
    if (SequenceCore* core = LiveSequence()) {
        core->InsertCallback(time, std::move(callback));
    }
    return *this;
}

} // namespace Engine
