#pragma once

#include "engine/input/IInputTap.h"
#include "replay/ReplayWriter.h"

#include <functional>

namespace Game::Replay {

/// Records a run into a ReplayWriter: every frame's time, the screen size whenever it changes, and every
/// input the event system dispatches. The input is put back in its recorded form (positions rounded to
/// the file's reference units), so the run sees exactly the numbers its replay will feed. A chunk is
/// closed once `flushSeconds` of real time have passed, so a killed run loses at most that much.
///
/// The loop calls BeginFrame with the time of each frame before stepping it and EndFrame after; a loop
/// that does not (a test stepping the runtime itself) gets each frame's time read from the runtime.
class InputRecorder final : public Engine::IInputTap {
public:
    /// Seconds of real time since some fixed point.
    using Clock = std::function<double()>;

    explicit InputRecorder(ReplayWriter& writer, double flushSeconds = 1.0, Clock clock = {});

    void BeginFrame(float seconds);
    void OnFrameInput(std::vector<Engine::InputEvent>& inputs) override;
    void EndFrame();

    ReplayWriter& writer() { return writer_; }

private:
    void NoteScreenSize();

    ReplayWriter& writer_;
    double flushSeconds_;
    Clock clock_;
    double lastFlush_ = 0.0;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

} // namespace Game::Replay
