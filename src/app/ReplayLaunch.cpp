/*
 * Prepares a replay before the game starts: it reads the recording, compares it with the running
 * version and content, fills a data folder with the recorded saves and points the application at
 * that folder. The steps run in this order so that a refused recording leaves the data path
 * untouched. The launch object owns the recording and any temporary folder, and its destructor
 * gives the application its earlier data path back.
 */
#include "app/ReplayLaunch.h"

#include "app/ReplayPlayback.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentPath.h"
#include "replay/ReplayCompatibility.h"
#include "replay/ReplayFileError.h"
#include "replay/ReplayReader.h"
#include "replay/TemporaryFolder.h"

#include <cstdio>
#include <fmt/format.h>
#include <system_error>

namespace Game::App {
namespace {

// Joins the problems with "; ", so "a" and "b" become "a; b" and a single problem stays as it is.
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
    // On an error both queries return false, so a folder that cannot be inspected is refused like
    // one with files in it.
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
    // The path is empty when Open gave up before switching folders, and then there is nothing to
    // restore. The body runs before the members are destroyed, so the application leaves the
    // temporary folder before its owner goes.
    if (!previousDataPath_.empty()) {
        Engine::Application::SetDataPathOverride(previousDataPath_);
    }
}

std::unique_ptr<ReplayLaunch> ReplayLaunch::Open(const LaunchOptions& options, std::string& error) {
    // The constructor is private, so std::make_unique cannot be used here. From here on, each
    // early return destroys the half-built launch, which undoes what was done so far.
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
        // The launch takes the folder over, because the local object ends with this block while
        // the folder is needed for the whole replay.
        launch->folder_ = std::make_unique<Replay::TemporaryFolder>(std::move(*temporary));
    }
    // The saves go in before the application is pointed at the folder.
    if (auto failure = Replay::SavedFiles::Restore(recording.saves, folder)) {
        error = "cannot set up the replay's data folder: " + *failure;
        return nullptr;
    }
    // Remembered before the override, since afterwards DataPath would no longer give the old
    // folder. If EnsureDataFolder then fails, the destructor already has what it needs to switch
    // back.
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

std::unique_ptr<ReplayPlayback> ReplayLaunch::Attach(Engine::EventSystem& input, bool window) const {
    // The playback keeps a reference to the recording, so this launch must outlive it.
    return std::make_unique<ReplayPlayback>(*recording_, input, window);
}

} // namespace Game::App
