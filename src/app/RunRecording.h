#pragma once

#include "app/LaunchOptions.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class EventSystem;
class Runtime;
} // namespace Engine

namespace Game::Replay {
class CrashReplay;
class InputRecorder;
class ReplayWriter;
} // namespace Game::Replay

namespace Game::App {

/// The recording every run that is not a replay keeps: the seed, the saves of the data folder at the
/// start and every frame and input, into the file of --record as it goes, otherwise in memory. A run that
/// stalls or fails writes it as replay-<time>.twr into the data folder, beside the log; so does a run
/// that dies of a fatal signal, from the signal handler.
class RunRecording {
public:
    /// Starts recording a run whose devices are open (the screen has its size) and which has not run a
    /// frame yet. Nothing, with `error` set, when the file of --record cannot be written.
    static std::unique_ptr<RunRecording> Start(const LaunchOptions& options, std::uint64_t seed,
                                               Engine::EventSystem& input, std::string& error);
    ~RunRecording();
    RunRecording(const RunRecording&) = delete;
    RunRecording& operator=(const RunRecording&) = delete;

    void BeginFrame(float seconds);
    void EndFrame();
    /// Ends the recording with the state of `runtime`'s records.
    void Finish(const std::string& reason, const Engine::Runtime& runtime);
    /// Ends it without the records' state (the run failed: its records cannot be trusted).
    void FinishFailed(const std::string& reason);
    /// Writes the recording as replay-<time>.twr into the data folder and names it on stderr.
    void SaveBesideLog();

    Replay::ReplayWriter& writer() { return *writer_; }

private:
    RunRecording() = default;

    Engine::EventSystem* input_ = nullptr;
    std::unique_ptr<Replay::ReplayWriter> writer_;
    std::unique_ptr<Replay::InputRecorder> recorder_;
    std::unique_ptr<Replay::CrashReplay> crashGuard_;
};

} // namespace Game::App
