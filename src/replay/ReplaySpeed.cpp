/*
 * Paces a replay with a running due time: TakeFrame says whether a frame may run, and WaitForFrame
 * sleeps until it is due and sets the time for the next. Keys change the factor or the pause.
 */
#include "replay/ReplaySpeed.h"

#include <fmt/format.h>
#include <thread>
#include <utility>

namespace Game::Replay {

void ReplaySpeed::SetFactor(int factor) {
    // Other values become 1, so WaitForFrame never divides by zero.
    factor_ = factor == 2 || factor == 4 ? factor : 1;
}

void ReplaySpeed::SetPaused(bool paused) {
    paused_ = paused;
    stepRequested_ = false;
    // Starts the clock again, so time spent paused does not count as lag.
    due_ = std::chrono::steady_clock::now();
}

bool ReplaySpeed::OnKey(Engine::KeyCode key) {
    switch (key) {
    case Engine::KeyCode::Space:
        SetPaused(!paused_);
        return true;
    case Engine::KeyCode::Alpha1:
        SetFactor(1);
        return true;
    case Engine::KeyCode::Alpha2:
        SetFactor(2);
        return true;
    case Engine::KeyCode::Alpha4:
        SetFactor(4);
        return true;
    case Engine::KeyCode::RightArrow:
        // While running, the key is still taken but asks for nothing.
        stepRequested_ = paused_;
        return true;
    default:
        return false;
    }
}

bool ReplaySpeed::TakeFrame() {
    if (!paused_) {
        return true;
    }
    return std::exchange(stepRequested_, false);
}

void ReplaySpeed::WaitForFrame(float frameSeconds) {
    const auto now = std::chrono::steady_clock::now();
    if (now - due_ > std::chrono::duration<double>(MaxLagSeconds)) {
        due_ = now;
    }
    std::this_thread::sleep_until(due_);
    // Added to the due time rather than to now, so small oversleeps do not add up. A 0.02 s frame
    // at factor 4 adds 5 ms.
    due_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frameSeconds) / factor_));
}

std::string ReplaySpeed::Label(std::uint64_t frame, std::uint64_t frames) const {
    if (paused_) {
        return fmt::format("Replay paused \u00b7 frame {0}/{1} \u00b7 Space: resume \u00b7 \u2192: one frame",
                           frame, frames);
    }
    return fmt::format("Replay \u00d7{0} \u00b7 frame {1}/{2} \u00b7 Space: pause \u00b7 1 2 4: speed",
                       factor_, frame, frames);
}

} // namespace Game::Replay
