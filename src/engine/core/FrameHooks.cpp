/*
 * Keeps a list of callbacks for each frame phase and runs one list on demand. Adding appends an
 * entry under a fresh id, and removal searches the lists for that id. These steps share a run
 * depth: while a run is under way, removal only zeroes the id, and the outermost run erases the
 * zeroed entries as it ends.
 */
#include "engine/core/FrameHooks.h"

#include "engine/platform/PlatformLog.h"

#include <algorithm>
#include <exception>

namespace Engine {

FrameHookToken FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
    if (!hook) {
        return {};
    }
    const std::uint64_t id = ++lastId_;
    hooks_[static_cast<std::size_t>(phase)].push_back(Hook{id, std::move(hook)});
    return FrameHookToken{id};
}

bool FrameHooks::Remove(FrameHookToken token) {
    // Id 0 also marks removed entries, so an empty token must not reach the search.
    if (!token) {
        return false;
    }
    for (std::deque<Hook>& phase : hooks_) {
        const auto found =
            std::find_if(phase.begin(), phase.end(), [&](const Hook& hook) { return hook.id == token.id; });
        if (found == phase.end()) {
            continue;
        }
        if (running_ > 0) {
            found->id = 0; // skipped from now on; erased (with its function) once no phase runs
            removedWhileRunning_ = true;
        } else {
            phase.erase(found);
        }
        return true;
    }
    return false;
}

void FrameHooks::Run(FramePhase phase) {
    std::deque<Hook>& list = hooks_[static_cast<std::size_t>(phase)];
    // Hooks added during the loop land beyond this count: with 3 hooks at the start, indexes 0 to
    // 2 run.
    const std::size_t count = list.size();
    ++running_;
    for (std::size_t i = 0; i < count; ++i) {
        const Hook& hook = list[i];
        if (hook.id == 0) {
            continue;
        }
        try {
            hook.function();
        } catch (const std::exception& e) {
            PlatformLog::Exception(e.what());
        } catch (...) {
            PlatformLog::Exception("unknown exception in a frame hook");
        }
    }
    // A hook may call Run again; erasing at the end of that inner run would shift the entries
    // under the outer loop.
    if (--running_ == 0 && removedWhileRunning_) {
        removedWhileRunning_ = false;
        for (std::deque<Hook>& hooks : hooks_) {
            std::erase_if(hooks, [](const Hook& hook) { return hook.id == 0; });
        }
    }
}

std::size_t FrameHooks::Count(FramePhase phase) const {
    const std::deque<Hook>& list = hooks_[static_cast<std::size_t>(phase)];
    return static_cast<std::size_t>(
        std::count_if(list.begin(), list.end(), [](const Hook& hook) { return hook.id != 0; }));
}

} // namespace Engine
