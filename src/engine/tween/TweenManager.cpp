/*
 * Keeps tweens in one list and steps the root ones from a frame hook in each attached runtime.
 * Methods that walk the list hold a Pass meanwhile: the list can grow during a pass, but entries
 * are erased only when the outermost Pass ends, so indexes stay valid. Each walk also copies the
 * shared_ptr, which keeps the tween alive and reachable if a callback's Add reallocates the
 * vector. Destroying the last runtime's hook leads through Detach to Clear.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <exception>
#include <fmt/format.h>
#include <utility>

namespace Engine {

/// Lives inside the frame hook; the runtime destroys its hooks when it ends, and with them this.
class TweenManager::Attachment {
public:
    Attachment(TweenManager& manager, const Runtime& runtime) : manager_(manager), runtime_(&runtime) {}
    ~Attachment() { manager_.Detach(runtime_); }
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

private:
    TweenManager& manager_;
    const Runtime* runtime_;
};

TweenManager& TweenManager::Instance() {
    static TweenManager manager;
    return manager;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    if (!tween) {
        return;
    }
    // Without a current runtime the tween simply waits in the list until Update is called.
    if (Runtime* runtime = Runtime::Current()) {
        AttachTo(*runtime);
    }
    tweens_.push_back(std::move(tween));
}

void TweenManager::AdvanceGuarded(TweenCore& tween, float dt) {
    try {
        tween.Advance(dt);
    } catch (const std::exception& e) {
        PlatformLog::ClassMessage(LogType::Exception, "TweenManager",
                                  fmt::format("a tween callback threw, the tween is killed: {0}", e.what()));
        // The silent kill keeps onKill from running, and perhaps throwing, inside this handler.
        tween.KillSilently();
    } catch (...) {
        PlatformLog::ClassMessage(LogType::Exception, "TweenManager",
                                  "a tween callback threw, the tween is killed");
        tween.KillSilently();
    }
}

void TweenManager::AttachTo(Runtime& runtime) {
    if (IsAttachedTo(runtime)) {
        return;
    }
    runtimes_.push_back(&runtime);
    // Shared, so copies of the hook hold one Attachment and Detach runs once, when the last copy
    // is destroyed.
    auto attachment = std::make_shared<Attachment>(*this, runtime);
    runtime.AddFrameHook(FramePhase::Tween, [this, &runtime, attachment] {
        const TimeState& time = runtime.time();
        Update(static_cast<float>(time.deltaTime), static_cast<float>(time.unscaledDeltaTime));
    });
}

bool TweenManager::IsAttachedTo(const Runtime& runtime) const {
    return std::find(runtimes_.begin(), runtimes_.end(), &runtime) != runtimes_.end();
}

void TweenManager::Detach(const Runtime* runtime) {
    // The pointer is only compared, never dereferenced, as the runtime may already be ending.
    std::erase(runtimes_, runtime);
    if (runtimes_.empty()) {
        Clear();
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    const Pass pass(*this);
    // Indexes, not iterators: callbacks may add tweens while this runs.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        // Advance checks this too, but paused and completed tweens never get that far and would
        // outlive their objects.
        if (!tween->GuardsAlive()) {
            tween->KillSilently();
            continue;
        }
        if (tween->IsPlaying()) {
            AdvanceGuarded(*tween, tween->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
        }
    }
}

int TweenManager::Kill(const void* target, bool complete) {
    if (target == nullptr) {
        return 0;
    }
    const Pass pass(*this);
    int count = 0;
    // The size is read anew each round, so a matching tween added by a callback is killed as well,
    // unlike in Update.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        if (tween->target == target) {
            tween->Kill(complete);
            ++count;
        } else {
            // Asked only when the tween itself does not match; a matching sequence counts as one,
            // whatever its parts.
            count += tween->KillPartsOf(target);
        }
    }
    return count;
}

int TweenManager::Complete(const void* target) {
    if (target == nullptr) {
        return 0;
    }
    const Pass pass(*this);
    int count = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        // Completed tweens kept by autoKill = false are passed over and not counted.
        if (tween->IsActive() && !tween->IsNested() && !tween->IsComplete() && tween->target == target) {
            tween->Complete();
            ++count;
        }
    }
    return count;
}

int TweenManager::KillAll(bool complete) {
    const Pass pass(*this);
    int count = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++count;
        }
    }
    return count;
}

void TweenManager::Clear() {
    const Pass pass(*this);
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<TweenCore> tween = tweens_[i];
        // Needs no filter, because KillSilently returns at once for a tween that is already dead.
        tween->KillSilently();
    }
}

std::size_t TweenManager::ActiveCount() const {
    // During a pass the list can still hold dead tweens, so its size would be too high.
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        return tween->IsActive() && !tween->IsNested();
    }));
}

TweenManager::Pass::~Pass() {
    // A callback in Update that calls Kill raises passes_ to 2; the inner Pass brings it back to 1
    // and erases nothing, and the outer one reaches 0. Nested tweens are dropped here too, which
    // ends the list's share in owning them.
    if (--manager_.passes_ == 0) {
        std::erase_if(manager_.tweens_,
                      [](const auto& tween) { return !tween->IsActive() || tween->IsNested(); });
    }
}

} // namespace Engine
