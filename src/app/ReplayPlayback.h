#pragma once

#include <cstdint>
#include <memory>

namespace Engine {
class EventSystem;
class Runtime;
} // namespace Engine

namespace Game::Replay {
class InputPlayer;
class ReplayBadge;
class ReplaySpeed;
struct Recording;
} // namespace Game::Replay

namespace Game::App {

/// A replay being played: the recorded frame times, screen sizes and input fed through the event system,
/// texts measured as they were when recorded; in a window at ×1, ×2 or ×4 or paused, with the badge. At the
/// end it says whether the records ended as they did when recorded.
class ReplayPlayback {
public:
    /// Exit code of a replay whose final state differs from the recording.
    static constexpr int DiffersExitCode = 4;

    ReplayPlayback(const Replay::Recording& recording, Engine::EventSystem& input, bool window);
    ~ReplayPlayback();
    ReplayPlayback(const ReplayPlayback&) = delete;
    ReplayPlayback& operator=(const ReplayPlayback&) = delete;

    bool HasNextFrame() const;
    /// Window: whether a frame may run now (not paused, or one step asked for). When not, call Idle.
    bool TakeFrame();
    /// Window, while paused: reads the keys and waits a moment.
    void Idle();
    /// The next recorded frame's time, after waiting for it at the chosen speed in a window.
    float BeginFrame();
    void EndFrame();

    /// Prints how the replay went and returns the exit code: 0, or DiffersExitCode when the records end
    /// otherwise than recorded.
    int Finish(const Engine::Runtime& runtime);

private:
    const Replay::Recording& recording_;
    Engine::EventSystem& input_;
    std::unique_ptr<Replay::ReplaySpeed> speed_;
    std::unique_ptr<Replay::InputPlayer> player_;
    std::unique_ptr<Replay::ReplayBadge> badge_;
};

} // namespace Game::App
