#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace Engine {

/// A timeline of tweens and callbacks placed at given times. It plays its parts as its own playhead
/// moves: forwards every part the playhead reaches is advanced and every callback it passes is called;
/// backwards (the second half of a yoyo) the parts are shown again without callbacks.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    float Duration() const override { return duration_; }

    /// Places a tween at `time`; false (and nothing placed) when the sequence has started or the tween
    /// cannot be a part (killed, started, already a part of a sequence, or this very sequence).
    bool Insert(float time, const std::shared_ptr<TweenCore>& tween);
    /// Places a callback at `time`; false when the sequence has started.
    bool InsertCallback(float time, Callback callback);
    /// Moves every part later by `interval` (PrependInterval).
    bool Prepend(float interval);
    /// Lengthens the timeline without a part (AppendInterval).
    bool Extend(float interval);

    /// Start time of the last part placed (Join places there too).
    float LastInsertTime() const { return lastInsertTime_; }
    int KillPartsOf(const void* targetId) override;

protected:
    void Render(float position, int loopIndex) override;
    void OnLoopBegin() override;
    void OnRestarted() override;
    void OnKilled() override;

private:
    struct Part {
        float time = 0.0f;
        std::shared_ptr<TweenCore> tween; ///< Empty for a callback.
        Callback callback;
    };

    bool CanChange() const;
    void Place(Part part);
    void MoveForward(float from, float to, bool includeFrom);
    void MoveBackward(float from, float to);
    void RewindParts();

    std::vector<Part> parts_; ///< Ordered by time; parts at the same time keep the order they came in.
    float duration_ = 0.0f;
    float lastInsertTime_ = 0.0f;
    float playhead_ = 0.0f;
    bool includePlayhead_ = true; ///< The next forward move also calls the callbacks at the playhead.
};

} // namespace Engine
