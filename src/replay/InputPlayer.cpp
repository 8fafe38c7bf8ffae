/*
 * Feeds a recording to the runtime frame by frame. BeginFrame advances the frame counter, applies
 * that frame's resizes and returns its time; OnFrameInput then swaps the live events for the
 * recorded ones of the same frame. Both read one event list, but only OnFrameInput moves the
 * shared cursor, so BeginFrame has to come first in each frame.
 */
#include "replay/InputPlayer.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "replay/ReplaySpeed.h"

namespace Game::Replay {

InputPlayer::InputPlayer(const Recording& recording, ReplaySpeed* speed)
    : recording_(recording), speed_(speed), screenWidth_(recording.header.screenWidth),
      screenHeight_(recording.header.screenHeight) {}

float InputPlayer::BeginFrame() {
    // Recorded frames count from 1, so after this step played_ is the number of the frame about to
    // run.
    ++played_;
    // Resizes of this frame happened before it ran; a window resized meanwhile by the viewer does not count.
    for (std::size_t i = nextEvent_; i < recording_.events.size() && recording_.events[i].frame == played_;
         ++i) {
        const RecordedEvent& event = recording_.events[i];
        if (event.kind == RecordedEvent::Kind::Resize) {
            screenWidth_ = event.x;
            screenHeight_ = event.y;
        }
    }
    Engine::Screen::SetResolution(screenWidth_, screenHeight_);
    // Frame 1 has its time at index 0. Past the last recorded frame the time is 0 instead of a
    // read beyond the vector.
    return played_ <= recording_.Frames() ? recording_.frameSeconds[played_ - 1] : 0.0f;
}

void InputPlayer::OnFrameInput(std::vector<Engine::InputEvent>& inputs) {
    HandleLiveInput(inputs);
    inputs.clear();
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    // Outside the expected frame the recorded events stay queued for later, while the live ones
    // are already dropped.
    if (runtime == nullptr || !runtime->IsInFrame() || runtime->time().frameCount != played_) {
        return;
    }
    // Skip events of frames before this one (there are none unless the loop stepped frames of its own).
    while (nextEvent_ < recording_.events.size() && recording_.events[nextEvent_].frame < played_) {
        ++nextEvent_;
    }
    for (; nextEvent_ < recording_.events.size() && recording_.events[nextEvent_].frame == played_;
         ++nextEvent_) {
        const RecordedEvent& event = recording_.events[nextEvent_];
        if (event.kind != RecordedEvent::Kind::Resize) {
            // Resizes are consumed here without effect, as BeginFrame has applied them;
            // screenHeight_ is therefore the height after the frame's last resize.
            inputs.push_back(event.ToInput(screenHeight_));
        }
    }
}

void InputPlayer::HandleLiveInput(const std::vector<Engine::InputEvent>& inputs) {
    if (speed_ == nullptr) {
        return;
    }
    for (const Engine::InputEvent& input : inputs) {
        if (input.kind == Engine::InputEvent::Kind::KeyDown) {
            speed_->OnKey(input.key);
        }
    }
}

} // namespace Game::Replay
