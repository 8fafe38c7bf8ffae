/*
 * Writes a run into a ReplayWriter while it happens. BeginFrame opens a frame, OnFrameInput adds
 * its events, and EndFrame flushes the writer when enough time has passed. Events take their frame
 * number from the writer's frame count, so a frame must be opened before its events are added.
 */
#include "replay/InputRecorder.h"

#include "engine/core/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformLog.h"

#include <chrono>

namespace Game::Replay {
namespace {

// A steady clock does not jump when the system time is changed, so the flush interval stays right.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

InputRecorder::InputRecorder(ReplayWriter& writer, double flushSeconds, Clock clock)
    : writer_(writer), flushSeconds_(flushSeconds), clock_(clock ? std::move(clock) : Clock(&SteadySeconds)) {
    lastFlush_ = clock_();
    // The size at construction is the baseline: no resize is recorded until the screen differs
    // from it.
    screenWidth_ = Engine::Screen::width();
    screenHeight_ = Engine::Screen::height();
}

void InputRecorder::BeginFrame(float seconds) {
    writer_.BeginFrame(seconds);
    // Comes after the frame is opened, so a resize carries the number of the new frame and not of
    // the one before.
    NoteScreenSize();
}

void InputRecorder::OnFrameInput(std::vector<Engine::InputEvent>& inputs) {
    const Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr || !runtime->IsInFrame()) {
        return;
    }
    // The runtime is ahead of the writer only when the loop did not open this frame itself: with 4
    // frames written and a frame count of 5, frame 5 is opened here. After a BeginFrame call the
    // counts agree and nothing is opened twice.
    if (runtime->time().frameCount > writer_.frames()) {
        BeginFrame(static_cast<float>(runtime->time().unscaledDeltaTime));
    }
    NoteScreenSize();
    const int height = screenHeight_;
    for (Engine::InputEvent& input : inputs) {
        const RecordedEvent event = RecordedEvent::FromInput(writer_.frames(), input, height);
        writer_.Add(event);
        input = event.ToInput(height);
    }
}

void InputRecorder::EndFrame() {
    const double now = clock_();
    if (now - lastFlush_ < flushSeconds_) {
        return;
    }
    lastFlush_ = now;
    writer_.Flush();
    // A mirror error is only logged; recording goes on.
    if (const auto error = writer_.TakeMirrorError()) {
        Engine::PlatformLog::Error(*error);
    }
}

void InputRecorder::NoteScreenSize() {
    const int width = Engine::Screen::width();
    const int height = Engine::Screen::height();
    if (width == screenWidth_ && height == screenHeight_) {
        return;
    }
    screenWidth_ = width;
    screenHeight_ = height;
    writer_.Add(RecordedEvent::Resized(writer_.frames(), width, height));
}

} // namespace Game::Replay
