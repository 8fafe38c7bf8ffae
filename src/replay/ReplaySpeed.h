#pragma once

#include "engine/input/KeyCode.h"

#include <chrono>
#include <string>

namespace Game::Replay {

/// How fast a replay runs in the window: ×1, ×2 or ×4, or paused (one frame at a time on request). The
/// replay still steps its recorded frames with their recorded times, so the game plays exactly the same at
/// any speed; only the wait between frames changes. Keys: Space pauses and resumes, 1, 2 and 4 choose the
/// speed, the right arrow steps one frame while paused.
class ReplaySpeed {
public:
    /// Steps more than this far behind the clock are not caught up (a slow machine runs slower).
    static constexpr double MaxLagSeconds = 0.25;

    int factor() const { return factor_; }
    bool paused() const { return paused_; }
    void SetFactor(int factor);
    void SetPaused(bool paused);

    /// Handles one key the player pressed; false when it is not one of the replay's keys.
    bool OnKey(Engine::KeyCode key);
    /// Whether the next frame may run now: not paused, or paused with a single step asked for (which
    /// this call uses up).
    bool TakeFrame();
    /// Waits until a frame of `frameSeconds` at the current speed is due.
    void WaitForFrame(float frameSeconds);

    /// "Replay ×2 · frame 120/7233 · Space: pause · 1 2 4: speed".
    std::string Label(std::uint64_t frame, std::uint64_t frames) const;

private:
    int factor_ = 1;
    bool paused_ = false;
    bool stepRequested_ = false;
    std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

} // namespace Game::Replay
