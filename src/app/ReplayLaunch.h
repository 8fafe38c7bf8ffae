#pragma once

#include "app/LaunchOptions.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Engine {
class EventSystem;
}

namespace Game::Replay {
class TemporaryFolder;
struct Recording;
} // namespace Game::Replay

namespace Game::App {

class ReplayPlayback;

/// A replay asked for with --replay: the recording read and checked against this game (another version or
/// other content is refused unless --force), and the data folder it starts from (a temporary one, removed
/// at the end, or the empty folder of --data-dir) holding the recorded saves.
class ReplayLaunch {
public:
    /// Reads and checks the file of `options.replay` and prepares the data folder, which the application
    /// uses from then on. Nothing, with `error` set to a sentence for the user, when it cannot.
    static std::unique_ptr<ReplayLaunch> Open(const LaunchOptions& options, std::string& error);
    ~ReplayLaunch();
    ReplayLaunch(const ReplayLaunch&) = delete;
    ReplayLaunch& operator=(const ReplayLaunch&) = delete;

    const Replay::Recording& recording() const { return *recording_; }

    /// Starts feeding the recording through `input` (see ReplayPlayback); the playback must end before
    /// `input` does.
    std::unique_ptr<ReplayPlayback> Attach(Engine::EventSystem& input, bool window) const;

private:
    ReplayLaunch();

    std::filesystem::path file_;
    std::unique_ptr<Replay::Recording> recording_;
    std::unique_ptr<Replay::TemporaryFolder> folder_;
    std::filesystem::path previousDataPath_;
};

} // namespace Game::App
