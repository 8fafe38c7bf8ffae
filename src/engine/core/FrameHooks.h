#pragma once

#include "engine/core/FramePhase.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>

namespace Engine {

/// The hooks other modules add to the phases of a frame. Hooks of a phase run in the order added; a hook
/// added while its phase runs waits for the next run, a hook removed meanwhile is skipped. A hook that
/// throws is logged and the others still run.
class FrameHooks {
public:
    FrameHookToken Add(FramePhase phase, std::function<void()> hook);
    bool Remove(FrameHookToken token);
    void Run(FramePhase phase);
    std::size_t Count(FramePhase phase) const;

private:
    struct Hook {
        std::uint64_t id = 0;
        std::function<void()> function;
    };
    static constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::Render) + 1;

    std::array<std::deque<Hook>, PhaseCount> hooks_; ///< A deque: a hook may add hooks while it runs.
    std::uint64_t lastId_ = 0;
    int running_ = 0;
    bool removedWhileRunning_ = false;
};

} // namespace Engine
