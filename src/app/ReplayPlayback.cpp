/*
 * Drives a recorded run through the event system by installing an input player as its tap. With a
 * window, a speed control decides when frames may run and a badge shows the progress; without one,
 * both stay null and frames run unpaced. The caller asks HasNextFrame and TakeFrame, then brackets
 * each frame with BeginFrame and EndFrame, or calls Idle when no frame may run. Finish compares
 * the final records only if the whole recording was played.
 */
#include "app/ReplayPlayback.h"

#include "engine/core/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/TextMeasure.h"
#include "replay/InputPlayer.h"
#include "replay/Recording.h"
#include "replay/RecordsDigest.h"
#include "replay/ReplayBadge.h"
#include "replay/ReplaySpeed.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace Game::App {

ReplayPlayback::ReplayPlayback(const Replay::Recording& recording, Engine::EventSystem& input, bool window)
    : recording_(recording), input_(input) {
    // Text widths can affect layout, so a run recorded with estimated widths is not played with
    // the measuring function set now. For other recordings that function stays as it is.
    if (recording.header.textWidths == Replay::ReplayHeader::EstimatedWidths) {
        Engine::UI::TextMeasure::SetFunction({});
    }
    if (window) {
        speed_ = std::make_unique<Replay::ReplaySpeed>();
        badge_ = std::make_unique<Replay::ReplayBadge>();
    }
    // The player gets a plain pointer to the speed control, null without a window. speed_ is
    // declared before player_, so it is destroyed after it.
    player_ = std::make_unique<Replay::InputPlayer>(recording, speed_.get());
    Engine::Screen::SetResolution(recording.header.screenWidth, recording.header.screenHeight);
    input.SetInputTap(player_.get());
}

ReplayPlayback::~ReplayPlayback() {
    // The tap is cleared only while it is still this player, so one installed later by someone
    // else stays in place.
    if (input_.inputTap() == player_.get()) {
        input_.SetInputTap(nullptr);
    }
}

bool ReplayPlayback::HasNextFrame() const {
    return player_->HasNextFrame();
}

bool ReplayPlayback::TakeFrame() {
    return speed_ == nullptr || speed_->TakeFrame();
}

void ReplayPlayback::Idle() {
    // Outside a frame the player only hands the keys to the speed control; the game sees nothing.
    input_.Process();
    if (badge_) {
        badge_->Show(speed_->Label(player_->framesPlayed(), player_->frames()));
    }
    // Sleeping 16 ms limits a paused replay to about 60 polls a second instead of keeping a core
    // busy.
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

float ReplayPlayback::BeginFrame() {
    const float seconds = player_->BeginFrame();
    if (speed_) {
        // Only the waiting depends on the chosen speed; the game still receives the recorded frame
        // time, so its simulation steps stay the same.
        speed_->WaitForFrame(seconds);
    }
    return seconds;
}

void ReplayPlayback::EndFrame() {
    if (badge_) {
        badge_->Show(speed_->Label(player_->framesPlayed(), player_->frames()));
    }
}

int ReplayPlayback::Finish(const Engine::Runtime& runtime) {
    const Replay::Recording& recording = recording_;
    const std::uint64_t played = player_->framesPlayed();
    // Stopping early is no failure: after 480 of 600 frames the records belong to another moment
    // than the recorded ones, so they are not compared and the code is 0.
    if (played < recording.Frames()) {
        std::printf("replay: stopped at frame %llu of %llu; the final state was not compared\n",
                    static_cast<unsigned long long>(played),
                    static_cast<unsigned long long>(recording.Frames()));
        return 0;
    }
    if (!recording.end) {
        std::printf(
            "replay: %llu frames replayed, up to where the recording stops (%s); it holds no final state "
            "to compare\n",
            static_cast<unsigned long long>(played), recording.cutShort.c_str());
        return 0;
    }
    // An end without records comes from a run closed through RunRecording::FinishFailed, which
    // stores just the reason.
    if (!recording.end->records) {
        std::printf(
            "replay: %llu frames replayed, up to where the recorded run ended (%s); it holds no final "
            "state to compare\n",
            static_cast<unsigned long long>(played), recording.end->reason.c_str());
        return 0;
    }
    const Replay::RecordsDigest now = Replay::RecordsDigest::Of(Replay::RecordsDigest::Documents(runtime));
    const auto differences = now.DifferencesFrom(*recording.end->records);
    if (differences.empty()) {
        std::printf("replay: %llu frames replayed; the final state matches the recording (%zu records)\n",
                    static_cast<unsigned long long>(played), now.records.size());
        return 0;
    }
    std::string names;
    for (const std::string& name : differences) {
        // Differing names "A" and "B" are printed as "A, B".
        names += (names.empty() ? "" : ", ") + name;
    }
    std::fprintf(stderr,
                 "tilewarden: replay: after %llu frames the final state differs from the recording in %s\n",
                 static_cast<unsigned long long>(played), names.c_str());
    return DiffersExitCode;
}

} // namespace Game::App
