#pragma once

#include "engine/input/IInputTap.h"
#include "replay/Recording.h"

#include <cstddef>
#include <cstdint>

namespace Game::Replay {

class ReplaySpeed;

/// Plays a recording back through the event system: before each frame it sets the recorded screen size
/// and hands out the recorded frame time; in the frame's Input phase it puts the recorded input of that
/// frame in place of the live input. The live input never reaches the game; its keys go to the replay's
/// speed control, if one is given. Input looked at outside a frame (while paused) only feeds the control.
class InputPlayer final : public Engine::IInputTap {
public:
    explicit InputPlayer(const Recording& recording, ReplaySpeed* speed = nullptr);

    bool HasNextFrame() const { return played_ < recording_.Frames(); }
    /// Prepares the next recorded frame and returns its time; call once before stepping it.
    float BeginFrame();
    void OnFrameInput(std::vector<Engine::InputEvent>& inputs) override;

    std::uint64_t framesPlayed() const { return played_; }
    std::uint64_t frames() const { return recording_.Frames(); }

private:
    void HandleLiveInput(const std::vector<Engine::InputEvent>& inputs);

    const Recording& recording_;
    ReplaySpeed* speed_;
    std::uint64_t played_ = 0;
    std::size_t nextEvent_ = 0;
    int screenWidth_;
    int screenHeight_;
};

} // namespace Game::Replay
