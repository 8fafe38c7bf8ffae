#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <cstdint>
#include <functional>

namespace Engine {

/// The playhead shared by value tweens and sequences: delay, loops, easing, play state, callbacks and
/// the lifetime guards. A subclass tells how long one loop lasts and shows one position of a loop.
///
/// Handles (Tween, Sequence) are the public face; the tween manager owns the running cores. A core that
/// is killed stays a valid object for the handles that still point at it, and ignores every request.
class TweenCore {
public:
    using Callback = std::function<void()>;
    using AliveCheck = std::function<bool()>;

    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- settings, made through the handles ----------------------------------------------------
    const void* target = nullptr; ///< Identity used by Tween::Kill(target) / Tween::Complete(target).
    float delay = 0.0f;
    int loops = 1; ///< -1: endless.
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseFunction customEase; ///< Used instead of `ease` when set.
    bool ignoreTimeScale = false;
    bool autoKill = true; ///< Killed on completion; false keeps it for Restart().

    /// The object the tween dies with (SetLink). Checked before every step; once false the tween is
    /// killed without any callback.
    AliveCheck linkAlive;
    /// The object the values are written to (set by the shortcuts); checked like the link.
    AliveCheck targetAlive;

    Callback onStart;
    Callback onUpdate;
    Callback onStepComplete;
    Callback onComplete;
    Callback onKill;

    // ---- state ---------------------------------------------------------------------------------
    bool IsActive() const { return active_; }
    bool IsPlaying() const { return active_ && playing_ && !complete_; }
    bool IsComplete() const { return complete_; }
    bool IsStarted() const { return started_; }
    bool IsNested() const { return nested_; }
    int CompletedLoops() const;
    /// Time played since the start, delay excluded.
    float Elapsed() const;
    /// Length of one loop.
    virtual float Duration() const = 0;
    /// Delay plus every loop; infinity for endless loops.
    float FullDuration() const;

    // ---- control -------------------------------------------------------------------------------
    void Play();
    void Pause();
    /// Back to the beginning (delay included) and playing; the start values are shown again.
    void Restart();
    /// Jumps to the end, shows the end values and completes (a root tween is then killed unless
    /// auto-kill is off). Endless tweens end at the end of their current loop.
    void Complete();
    void Kill(bool complete = false);
    /// Killed without callbacks: what happens when a guarded object is gone.
    void KillSilently();
    /// False once the linked object or the written object is gone.
    bool GuardsAlive() const;

    /// Moves the playhead forward by `dt` seconds: delay, start, loops, completion and callbacks.
    void Advance(float dt);

    /// Kills the parts (at any depth) whose target is `targetId`, for sequences; returns how many.
    virtual int KillPartsOf(const void* /*targetId*/) { return 0; }

    /// Marks the tween as a part of a sequence; the sequence drives it from then on.
    void MarkNested() { nested_ = true; }
    /// Time the playhead stands at, delay included (nested tweens are driven by it).
    float FullPosition() const;
    /// Shows the position `fullPosition` (delay included) without any callback: the backward pass of a
    /// sequence and the rewind of a restarting one.
    void RewindTo(float fullPosition);

protected:
    /// Captures start values. Called once, when the tween first starts or is first shown.
    virtual void Startup() {}
    /// Shows `position` seconds into the loop with index `loopIndex`.
    virtual void Render(float position, int loopIndex) = 0;
    /// A Restart or Incremental loop is about to begin at its start (sequences rewind their parts).
    virtual void OnLoopBegin() {}
    /// Killed: sequences kill their parts.
    virtual void OnKilled() {}
    /// Shows the start after Restart reset the playhead (sequences rewind their parts instead).
    virtual void OnRestarted();

    /// Factor of the tween's ease at normalized time t.
    float EaseAt(float t) const { return customEase ? customEase(t) : EvaluateEase(ease, t); }
    /// True when the loop with this index plays backwards.
    bool IsBackwardsLoop(int loopIndex) const { return loopType == LoopType::Yoyo && loopIndex % 2 == 1; }
    bool StartupDone() const { return startupDone_; }
    /// Changes whenever Restart, Complete or Kill reset the playhead; a step that called out compares it.
    std::uint32_t Generation() const { return generation_; }

private:
    void EnsureStartup();
    /// Runs a callback; false when the callback killed, restarted or completed this tween, so the caller
    /// must stop.
    bool Fire(const Callback& callback);
    void Finish();

    bool active_ = true;
    bool playing_ = true;
    bool started_ = false;
    bool startupDone_ = false;
    bool complete_ = false;
    bool nested_ = false;
    bool killCallbackDone_ = false;
    float delayElapsed_ = 0.0f;
    int loopIndex_ = 0;
    float position_ = 0.0f;
    std::uint32_t generation_ = 0; ///< Bumped by Restart/Complete/Kill so running steps notice them.
};

} // namespace Engine
