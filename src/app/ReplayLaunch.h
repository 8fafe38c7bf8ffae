#pragma once

#include "app/LaunchOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class EventSystem;
class Runtime;
} // namespace Engine

namespace Game::Replay {
class InputPlayer;
class ReplayBadge;
class ReplaySpeed;
class TemporaryFolder;
struct Recording;
} // namespace Game::Replay

namespace Game::App {

/// A replay asked for with --replay: the recording read and checked against this game (another version or
/// other content is refused unless --force), the data folder it starts from (a temporary one, removed at
/// the end, or the empty folder of --data-dir) holding the recorded saves, and the playback: recorded
/// frame times, screen sizes and input fed through the event system, at ×1, ×2 or ×4 or paused in the
/// window. At the end it says whether the records ended as they did when recorded.
class ReplayLaunch {
public:
    /// Exit code of a replay whose final state differs from the recording.
    static constexpr int DiffersExitCode = 4;

    /// Reads and checks the file of `options.replay` and prepares the data folder, which the application
    /// uses from then on. Nothing, with `error` set to a sentence for the user, when it cannot.
    static std::unique_ptr<ReplayLaunch> Open(const LaunchOptions& options, std::string& error);
    ~ReplayLaunch();
    ReplayLaunch(const ReplayLaunch&) = delete;
    ReplayLaunch& operator=(const ReplayLaunch&) = delete;

    const Replay::Recording& recording() const { return *recording_; }

    /// Feeds the recording through `input` from the next frame on; in a window with the speed keys and the
    /// badge. Texts are measured as they were when recorded.
    void Attach(Engine::EventSystem& input, bool window);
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
    ReplayLaunch();

    std::filesystem::path file_;
    std::unique_ptr<Replay::Recording> recording_;
    std::unique_ptr<Replay::TemporaryFolder> folder_;
    std::filesystem::path previousDataPath_;
    Engine::EventSystem* input_ = nullptr;
    std::unique_ptr<Replay::ReplaySpeed> speed_;
    std::unique_ptr<Replay::InputPlayer> player_;
    std::unique_ptr<Replay::ReplayBadge> badge_;
};

} // namespace Game::App
