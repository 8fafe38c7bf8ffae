#include "app/ReplayLaunch.h"

#include "engine/core/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentPath.h"
#include "engine/ui/TextMeasure.h"
#include "replay/InputPlayer.h"
#include "replay/RecordsDigest.h"
#include "replay/ReplayBadge.h"
#include "replay/ReplayCompatibility.h"
#include "replay/ReplayFileError.h"
#include "replay/ReplayReader.h"
#include "replay/ReplaySpeed.h"
#include "replay/TemporaryFolder.h"

#include <chrono>
#include <cstdio>
#include <fmt/format.h>
#include <system_error>
#include <thread>

namespace Game::App {
namespace {

std::string Sentences(const std::vector<std::string>& problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size(); ++i) {
        text += (i == 0 ? "" : "; ") + problems[i];
    }
    return text;
}

/// The folder of --data-dir for a replay: missing or empty, so that no save of anyone is overwritten.
std::optional<std::string> CheckEmptyFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        std::filesystem::create_directories(folder, ec);
        return ec ? std::optional<std::string>(fmt::format(
                        "cannot create the replay's data folder '{0}': {1}", folder.string(), ec.message()))
                  : std::nullopt;
    }
    if (!std::filesystem::is_directory(folder, ec) || !std::filesystem::is_empty(folder, ec)) {
        return fmt::format("the replay's data folder '{0}' is not an empty folder; a replay starts from the "
                           "recorded saves and writes its own, so give a new or empty folder",
                           folder.string());
    }
    return std::nullopt;
}

} // namespace

ReplayLaunch::ReplayLaunch() = default;

ReplayLaunch::~ReplayLaunch() {
    if (input_ != nullptr && input_->inputTap() == player_.get()) {
        input_->SetInputTap(nullptr);
    }
    if (!previousDataPath_.empty()) {
        Engine::Application::SetDataPathOverride(previousDataPath_);
    }
}

std::unique_ptr<ReplayLaunch> ReplayLaunch::Open(const LaunchOptions& options, std::string& error) {
    std::unique_ptr<ReplayLaunch> launch(new ReplayLaunch());
    launch->file_ = *options.replay;
    try {
        launch->recording_ = std::make_unique<Replay::Recording>(Replay::ReplayReader::Read(launch->file_));
    } catch (const Replay::ReplayFileError& e) {
        error = e.what();
        return nullptr;
    }
    const Replay::Recording& recording = *launch->recording_;
    const auto problems = Replay::ReplayCompatibility::Problems(
        recording, Engine::Application::version(), Replay::ContentDigest::Of(Engine::ContentPath::Root()));
    if (!problems.empty()) {
        if (!options.force) {
            error =
                fmt::format("{0} may not replay as it was recorded: {1}. Give --force to replay it anyway.",
                            launch->file_.string(), Sentences(problems));
            return nullptr;
        }
        std::fprintf(stderr, "tilewarden: replaying anyway (--force), although %s\n",
                     Sentences(problems).c_str());
    }

    std::filesystem::path folder;
    if (options.dataDir) {
        folder = *options.dataDir;
        if (auto failure = CheckEmptyFolder(folder)) {
            error = *failure;
            return nullptr;
        }
    } else {
        auto temporary = Replay::TemporaryFolder::Make("tilewarden-replay-", error);
        if (!temporary) {
            return nullptr;
        }
        folder = temporary->path();
        launch->folder_ = std::make_unique<Replay::TemporaryFolder>(std::move(*temporary));
    }
    if (auto failure = Replay::SavedFiles::Restore(recording.saves, folder)) {
        error = "cannot set up the replay's data folder: " + *failure;
        return nullptr;
    }
    launch->previousDataPath_ = Engine::Application::DataPath();
    Engine::Application::SetDataPathOverride(folder);
    if (auto failure = Engine::Application::EnsureDataFolder()) {
        error = *failure;
        return nullptr;
    }
    std::printf("replay: %s, recorded %s by Tilewarden %s with seed %llu: %llu frames%s\n",
                launch->file_.c_str(), recording.header.recordedAt.c_str(), recording.header.version.c_str(),
                static_cast<unsigned long long>(recording.header.seed),
                static_cast<unsigned long long>(recording.Frames()), recording.end ? "" : " (cut short)");
    std::fflush(stdout);
    return launch;
}

void ReplayLaunch::Attach(Engine::EventSystem& input, bool window) {
    if (recording_->header.textWidths == Replay::ReplayHeader::EstimatedWidths) {
        Engine::UI::TextMeasure::SetFunction({});
    }
    if (window) {
        speed_ = std::make_unique<Replay::ReplaySpeed>();
        badge_ = std::make_unique<Replay::ReplayBadge>();
    }
    player_ = std::make_unique<Replay::InputPlayer>(*recording_, speed_.get());
    Engine::Screen::SetResolution(recording_->header.screenWidth, recording_->header.screenHeight);
    input_ = &input;
    input.SetInputTap(player_.get());
}

bool ReplayLaunch::HasNextFrame() const {
    return player_->HasNextFrame();
}

bool ReplayLaunch::TakeFrame() {
    return speed_ == nullptr || speed_->TakeFrame();
}

void ReplayLaunch::Idle() {
    // Outside a frame the player only hands the keys to the speed control; the game sees nothing.
    input_->Process();
    if (badge_) {
        badge_->Show(speed_->Label(player_->framesPlayed(), player_->frames()));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
}

float ReplayLaunch::BeginFrame() {
    const float seconds = player_->BeginFrame();
    if (speed_) {
        speed_->WaitForFrame(seconds);
    }
    return seconds;
}

void ReplayLaunch::EndFrame() {
    if (badge_) {
        badge_->Show(speed_->Label(player_->framesPlayed(), player_->frames()));
    }
}

int ReplayLaunch::Finish(const Engine::Runtime& runtime) {
    const Replay::Recording& recording = *recording_;
    const std::uint64_t played = player_ ? player_->framesPlayed() : 0;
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
        names += (names.empty() ? "" : ", ") + name;
    }
    std::fprintf(stderr,
                 "tilewarden: replay: after %llu frames the final state differs from the recording in %s\n",
                 static_cast<unsigned long long>(played), names.c_str());
    return DiffersExitCode;
}

} // namespace Game::App
