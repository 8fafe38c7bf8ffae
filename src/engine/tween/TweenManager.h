#pragma once

#include "engine/tween/TweenCore.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class Runtime;

/// Owns every running tween and moves them once per frame: game-time tweens by the scaled frame time,
/// unscaled ones by the real frame time. Tweens added during an update first move in the next one;
/// killed tweens are dropped after the update, so callbacks may add and kill tweens freely. A callback
/// that throws is logged and its tween killed; the other tweens still move.
///
/// The manager hooks itself into the tween phase of the current runtime when a tween is added; when
/// the last runtime it is attached to ends, its tweens end too (without callbacks), as every scene
/// object does.
class TweenManager {
public:
    /// The one manager of the process.
    static TweenManager& Instance();

    /// Adds a new tween and makes sure the current runtime's tween phase updates the manager.
    void Add(std::shared_ptr<TweenCore> tween);

    /// Hooks the manager into the tween phase of `runtime` (once per runtime), updating it with that
    /// runtime's scaled and unscaled frame times.
    void AttachTo(Runtime& runtime);
    bool IsAttachedTo(const Runtime& runtime) const;

    void Update(float deltaTime, float unscaledDeltaTime);

    /// Kills the tweens whose target is `target`, parts of sequences included; returns how many.
    int Kill(const void* target, bool complete = false);
    /// Completes the tweens whose target is `target`; returns how many.
    int Complete(const void* target);
    /// Kills every tween; returns how many.
    int KillAll(bool complete = false);
    /// Drops every tween without any callback (used when a whole game session is torn down).
    void Clear();

    /// Live tweens that are not parts of a sequence.
    std::size_t ActiveCount() const;

private:
    /// Marks a pass over the list; dead tweens are dropped when the outermost pass ends, so a callback
    /// that kills or adds tweens never disturbs the pass that called it.
    class Pass {
    public:
        explicit Pass(TweenManager& manager) : manager_(manager) { ++manager_.passes_; }
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        TweenManager& manager_;
    };

    class Attachment;
    /// One tween's step; a callback that throws is logged and its tween killed, the others go on.
    static void AdvanceGuarded(TweenCore& tween, float dt);
    void Detach(const Runtime* runtime);

    std::vector<std::shared_ptr<TweenCore>> tweens_;
    std::vector<const Runtime*> runtimes_;
    int passes_ = 0;
};

} // namespace Engine
