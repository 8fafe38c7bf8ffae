/*
 * Records a run from before its first frame: the header and the saves go to a writer, and a
 * recorder installed as the input tap adds the frames and input. The recorder and the crash guard
 * are both built on that one writer, so it is made first and must outlast them. A run closes its
 * recording through Finish or FinishFailed, whichever comes first. SaveBesideLog writes out what
 * the writer holds.
 */
#include "app/RunRecording.h"

#include "engine/core/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentPath.h"
#include "engine/ui/TextMeasure.h"
#include "localization/Localizator.h"
#include "replay/CrashReplay.h"
#include "replay/InputRecorder.h"
#include "replay/PendingContent.h"
#include "replay/RecordsDigest.h"
#include "replay/ReplayFileName.h"
#include "replay/ReplayWriter.h"

#include <cstdio>
#include <ctime>
#include <fmt/format.h>

namespace Game::App {
namespace {

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    // With a four-digit year the text takes 20 characters and the terminator, which fits the 32
    // bytes.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

} // namespace

std::unique_ptr<RunRecording> RunRecording::Start(const LaunchOptions& options, std::uint64_t seed,
                                                  Engine::EventSystem& input, std::string& error) {
    // The digest reads and hashes every content file; it is taken on a worker thread while the header
    // (the language among it, which starts the translation tables) and the saves are gathered and the
    // run goes on. The writer waits for it only when the replay is written: mirrored to a file
    // (--record), beside the log after a stall or a fatal error, or at a crash.
    auto content = std::make_unique<Replay::PendingContent>(
        [root = Engine::ContentPath::Root()](const std::atomic<bool>& stop) {
            // The root path was copied into the closure on the starting thread, so the worker does
            // not ask for it. `stop` is passed on to the digest so that the hashing can be told to
            // end early.
            return Replay::ContentDigest::Of(root, stop);
        });
    Replay::ReplayHeader header;
    header.version = std::string(Engine::Application::version());
    header.seed = seed;
    header.screenWidth = Engine::Screen::width();
    header.screenHeight = Engine::Screen::height();
    header.textWidths = Engine::UI::TextMeasure::IsEstimate() ? Replay::ReplayHeader::EstimatedWidths
                                                              : Replay::ReplayHeader::FontWidths;
    header.language = static_cast<int>(Localization::Localizator::GetLanguage());
    header.recordedAt = UtcNow();

    std::unique_ptr<RunRecording> recording(new RunRecording());
    // Taken before the first frame, because the game may overwrite its saves once it runs, and a
    // replay has to start from the same ones.
    const auto saves = Replay::SavedFiles::Take(Engine::Application::persistentDataPath());
    recording->writer_ = Replay::ReplayWriter::WithPendingContent(header, std::move(content), saves);
    if (options.record) {
        // On failure neither the tap nor the crash guard is installed yet. input_ is still null,
        // so the destructor leaves the event system alone.
        if (auto failure = recording->writer_->MirrorTo(*options.record)) {
            error = *failure;
            return nullptr;
        }
    }
    recording->recorder_ = std::make_unique<Replay::InputRecorder>(*recording->writer_);
    recording->input_ = &input;
    // The event system holds a plain pointer to the recorder, which is why the destructor has to
    // take the tap out again.
    input.SetInputTap(recording->recorder_.get());
    recording->crashGuard_ =
        std::make_unique<Replay::CrashReplay>(*recording->writer_, Engine::Application::persistentDataPath());
    return recording;
}

RunRecording::~RunRecording() {
    // The guard uses the writer, so it goes while the writer still exists; the recorder is then
    // detached from the input before the members are destroyed.
    crashGuard_.reset();
    if (input_ != nullptr && input_->inputTap() == recorder_.get()) {
        input_->SetInputTap(nullptr);
    }
}

void RunRecording::BeginFrame(float seconds) {
    recorder_->BeginFrame(seconds);
}

void RunRecording::EndFrame() {
    recorder_->EndFrame();
}

void RunRecording::Finish(const std::string& reason, const Engine::Runtime& runtime) {
    // The first ending stands: a Finish after FinishFailed changes nothing, so the recorded reason
    // remains that of the failure.
    if (writer_->finished()) {
        return;
    }
    Replay::ReplayEnd end;
    end.reason = reason;
    end.records = Replay::RecordsDigest::Of(Replay::RecordsDigest::Documents(runtime));
    writer_->Finish(std::move(end));
    // Asked for after the writer has finished, so that an error from writing the last part is
    // reported too. It is printed but does not reach the caller.
    if (const auto error = writer_->TakeMirrorError()) {
        std::fprintf(stderr, "tilewarden: %s\n", error->c_str());
    }
}

void RunRecording::FinishFailed(const std::string& reason) {
    if (writer_->finished()) {
        return;
    }
    Replay::ReplayEnd end;
    end.reason = reason;
    // `records` stays unset, and ReplayPlayback::Finish then reports that there is no final state
    // to compare.
    writer_->Finish(std::move(end));
}

void RunRecording::SaveBesideLog() {
    std::string error;
    const auto file =
        Replay::ReplayFileName::WriteNew(*writer_, Engine::Application::persistentDataPath(), error);
    // A replay that cannot be written is only reported, since the run is already ending or in
    // trouble.
    if (!file) {
        std::fprintf(stderr, "tilewarden: %s\n", error.c_str());
        return;
    }
    std::fprintf(stderr,
                 "tilewarden: the run's replay is in %s (attach it to a bug report; "
                 "'tilewarden --replay %s' plays it again)\n",
                 file->c_str(), file->c_str());
}

} // namespace Game::App
