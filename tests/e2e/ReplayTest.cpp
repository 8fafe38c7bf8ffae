/*
 * Runs the game loop inside the test process as the executable would, with real command line
 * arguments, and checks that a recorded run can be replayed to the same end. RunGame gathers the
 * exit code, the output and the live records of one run; the helpers below it turn records and
 * folders into maps that compare entry by entry. The tests record a run, read the file back and
 * replay it, or provoke a refusal, a stall or a fatal error. Application state is shared by the
 * whole process, so overrides and hooks have to be undone after use.
 */
#include "app/GameLoop.h"
#include "app/LaunchOptions.h"
#include "app/TempDataFolder.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/ContentPath.h"
#include "localization/Localizator.h"
#include "replay/RecordsDigest.h"
#include "replay/ReplayReader.h"
#include "scenes/SceneCatalog.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Game::Replay::RecordDocument;

/// One run of the game as the executable runs it, and what it left.
struct GameRun {
    // Stays at -1 when the arguments could not be parsed and the loop was not started.
    int exitCode = -1;
    std::string out;
    std::string err;
    /// The live records when the run quit.
    std::vector<RecordDocument> records;
};

// Starts the loop with a clean quit request, since one left by an earlier run in this process
// would still be set. Both output streams are captured around the loop, and each capture must be
// ended before the next run begins one.
GameRun RunGame(const std::vector<std::string>& args, const Game::App::GameScenes& scenes) {
    const auto parsed = Game::App::ParseLaunchOptions(args);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.error;
    GameRun run;
    if (!parsed.options) {
        return run;
    }
    Engine::Application::ResetQuitRequest();
    Engine::Application::SetHeadless(true);
    // The records live in the runtime, so they are copied while the run is quitting and the
    // runtime can still be reached. Without a current runtime the list stays empty. The hook
    // refers to the local run and is therefore removed before this function returns.
    const int hook = Engine::Application::AddQuitHook([&run] {
        if (const Engine::Runtime* runtime = Engine::Runtime::Current()) {
            run.records = Game::Replay::RecordsDigest::Documents(*runtime);
        }
    });
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Game::App::GameLoop loop;
    run.exitCode = loop.Run(*parsed.options, scenes);
    run.out = testing::internal::GetCapturedStdout();
    run.err = testing::internal::GetCapturedStderr();
    Engine::Application::RemoveQuitHook(hook);
    Engine::Application::ResetQuitRequest();
    return run;
}

GameRun RunGame(const std::vector<std::string>& args) {
    return RunGame(args, {&Game::Scenes::RegisterAllScenes, Game::Scenes::FirstSceneName()});
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// Every value of a JSON document by its path ("resources/coin"), so two records compare member by member.
void Flatten(const nlohmann::json& value, const std::string& path,
             std::map<std::string, nlohmann::json>& out) {
    // Walks down until it meets a plain value. Starting at "Economy", {"resources": {"coin": 5},
    // "list": []} gives "Economy/resources/coin" = 5 and "Economy/list" = []. Empty containers get
    // an entry of their own, as otherwise an empty list and a missing one would look the same.
    if (value.is_object() || value.is_array()) {
        if (value.empty()) {
            out[path] = value;
        }
        std::size_t index = 0;
        for (auto it = value.begin(); it != value.end(); ++it, ++index) {
            // Array elements take their position as the path part, because the JSON library throws
            // when key() is asked of an array's iterator.
            Flatten(*it, path + "/" + (value.is_object() ? it.key() : std::to_string(index)), out);
        }
        return;
    }
    out[path] = value;
}

// Each path begins with its record's name, which keeps equal member names in different records
// apart.
std::map<std::string, nlohmann::json> Fields(const std::vector<RecordDocument>& records) {
    std::map<std::string, nlohmann::json> fields;
    for (const RecordDocument& record : records) {
        std::map<std::string, nlohmann::json> members;
        Flatten(record.document, record.name, members);
        fields.insert(members.begin(), members.end());
    }
    return fields;
}

// Reads in binary, so the comparison is byte for byte. It covers the folder's own entries without
// descending further.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        contents[entry.path().filename().string()] = {std::istreambuf_iterator<char>(in), {}};
    }
    return contents;
}

// The order of a directory listing is not specified, so the tests expect exactly one replay before
// they use the first.
std::vector<std::filesystem::path> Replays(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> replays;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".twr") {
            replays.push_back(entry.path());
        }
    }
    return replays;
}

TEST(ReplayTest, TheBotsRecordedLocationReplaysHeadlessToTheSameSixRecords) {
    StartupTests::TempDataFolder data;
    TestSupport::TempFolder files;
    TestSupport::LogCapture log;
    const std::string file = (files.path / "location1.twr").string();

    const GameRun recorded =
        RunGame({"--autoplay", "--headless", "--locations", "1", "--seed", "1", "--record", file});
    // The steps below need a finished recording, so a failed run ends the test here and shows what
    // the game wrote to its error stream.
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    std::vector<std::string> names;
    for (const RecordDocument& record : recorded.records) {
        names.push_back(record.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Battle", "Economy", "GlobalUpgrades", "Merge", "Progress",
                                               "Tutorial"}));
    const auto recording = Game::Replay::ReplayReader::Read(file);
    ASSERT_TRUE(recording.end.has_value());
    EXPECT_EQ(recording.end->reason, "the player bot finished");
    EXPECT_EQ(recording.end->records->records.size(), 6u);
    // The recording keeps the saves that existed when the run started, not those the run itself
    // wrote.
    EXPECT_TRUE(recording.saves.empty()) << "a fresh data folder";

    // Taken after the recorded run, so it includes the saves that run left; any write by the
    // replay into this folder would show up as a difference.
    const auto playerSaves = FolderContents(data.path());
    const GameRun replayed = RunGame({"--replay", file, "--headless"});
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_TRUE(Contains(replayed.out, "the final state matches the recording (6 records)")) << replayed.out;
    EXPECT_EQ(FolderContents(data.path()), playerSaves) << "a replay never touches the player's saves";
    // The replay must also leave the process pointing at the player's data folder.
    EXPECT_EQ(Engine::Application::DataPath(), data.path());

    // The six records, member by member.
    const auto before = Fields(recorded.records);
    const auto after = Fields(replayed.records);
    // A comparison of two nearly empty maps would prove little, so a minimum number of values is
    // required.
    EXPECT_GT(before.size(), 20u);
    for (const auto& [path, value] : before) {
        const auto found = after.find(path);
        ASSERT_NE(found, after.end()) << path << " is missing after the replay";
        EXPECT_EQ(found->second, value) << path;
    }
    // The loop visits only the paths of the recorded run; the equal size rules out extra values
    // that appeared in the replay.
    EXPECT_EQ(after.size(), before.size());
}

TEST(ReplayTest, AReplayStartsFromTheRecordedSavesAndNeverChangesThePlayersFolder) {
    StartupTests::TempDataFolder data;
    TestSupport::TempFolder files;
    TestSupport::LogCapture log;
    // A first run leaves saves; the second run, recorded, starts from them.
    ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--seed", "4"}).exitCode, 0);
    const std::string file = (files.path / "second.twr").string();
    // No seed is given here on purpose: the game draws one, and the replay can match only if the
    // file carries it.
    const GameRun recorded = RunGame({"--headless", "--frames", "60", "--record", file});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const auto recording = Game::Replay::ReplayReader::Read(file);
    EXPECT_FALSE(recording.saves.empty());
    EXPECT_NE(recording.header.seed, 0u) << "the seed drawn for a run without --seed is recorded";

    // The replay's own folder must be new or empty: it is filled with the recorded saves and kept.
    const std::filesystem::path replayFolder = files.path / "replay-data";
    std::filesystem::create_directories(replayFolder);
    // The stream is a temporary and is closed at the end of the statement, so the file is complete
    // before the game looks at the folder.
    std::ofstream(replayFolder / "Economy.slot") << "someone's save";
    const GameRun refused = RunGame({"--replay", file, "--headless", "--data-dir", replayFolder.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Contains(refused.err, "is not an empty folder")) << refused.err;

    // Deleting this one file must be enough to make the folder acceptable, which also shows that
    // the refused run left nothing behind in it.
    std::filesystem::remove(replayFolder / "Economy.slot");
    const GameRun replayed = RunGame({"--replay", file, "--headless", "--data-dir", replayFolder.string()});
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_TRUE(Contains(replayed.out, "60 frames replayed; the final state matches")) << replayed.out;
    EXPECT_TRUE(std::filesystem::exists(replayFolder / "Progress.slot"));
}

TEST(ReplayTest, AReplayShowsTheLanguageItsRecordingShowed) {
    StartupTests::TempDataFolder data;
    TestSupport::TempFolder files;
    TestSupport::LogCapture log;
    const std::string file = (files.path / "russian.twr").string();
    ASSERT_EQ(RunGame({"--headless", "--frames", "30", "--language", "ru", "--record", file}).exitCode, 0);
    EXPECT_EQ(Game::Replay::ReplayReader::Read(file).header.language,
              static_cast<int>(Game::Localization::Language::Russian));

    // The run language is set to English first, so that finding Russian after the replay can come
    // only from the recording. The setting belongs to the whole process and is cleared at the end
    // for later tests.
    Game::Localization::Localizator::SetRunLanguage(Game::Localization::Language::English);
    const GameRun replayed = RunGame({"--replay", file, "--headless"});
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_EQ(Game::Localization::Localizator::GetLanguage(), Game::Localization::Language::Russian);
    Game::Localization::Localizator::SetRunLanguage(std::nullopt);
}

/// The game reads its content from `folder` while it lives.
class ContentOverride {
public:
    // The override is shared by the whole process. The destructor clears it and does not restore
    // an earlier one, so two of these must not be nested, and copying is forbidden because the
    // first copy to die would end the override for both.
    explicit ContentOverride(const std::filesystem::path& folder) {
        Engine::ContentPath::SetOverride(folder);
    }
    ~ContentOverride() { Engine::ContentPath::ClearOverride(); }
    ContentOverride(const ContentOverride&) = delete;
    ContentOverride& operator=(const ContentOverride&) = delete;
};

TEST(ReplayTest, AReplayOfOtherContentIsRefusedWithTheMessageUnlessForced) {
    StartupTests::TempDataFolder data;
    TestSupport::TempFolder files;
    TestSupport::LogCapture log;
    // The test changes a content file, so it works on a copy and leaves the real content alone.
    // The override is declared after the temporary folder and is therefore cleared before that
    // folder is removed.
    const std::filesystem::path content = files.path / "content";
    std::filesystem::copy(Engine::ContentPath::Root(), content, std::filesystem::copy_options::recursive);
    const ContentOverride useCopy(content);
    const std::string file = (files.path / "short.twr").string();
    const GameRun recorded = RunGame({"--headless", "--frames", "20", "--seed", "5", "--record", file});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;

    // One added line break changes the file without touching its existing rows, and that is enough
    // for the replay to be refused.
    std::ofstream(content / "balance" / "waves.tsv", std::ios::app) << "\n";
    const GameRun refused = RunGame({"--replay", file, "--headless"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(Contains(refused.err, file +
                                          " may not replay as it was recorded: it was recorded with other "
                                          "content files: balance/waves.tsv changed. Give --force to replay "
                                          "it anyway."))
        << refused.err;
    EXPECT_TRUE(refused.out.empty()) << "nothing was replayed";

    const GameRun forced = RunGame({"--replay", file, "--headless", "--force"});
    EXPECT_TRUE(Contains(forced.err, "replaying anyway (--force)")) << forced.err;
    EXPECT_TRUE(Contains(forced.out, "20 frames replayed")) << forced.out;
}

/// A first scene where nothing ever changes: the bot sees no progress and stalls.
Game::App::GameScenes StillScenes() {
    // The scene is registered under the name given as the first scene, and its builder adds
    // nothing, so there are no records to compare either.
    return {[](Engine::SceneManager& scenes) { scenes.RegisterScene("Still", [](Engine::Scene&) {}); },
            "Still"};
}

TEST(ReplayTest, ABotRunThatStallsLeavesItsReplayBesideTheLogAndItReplays) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    // No --record is given, so the replay found afterwards is one the game kept by itself.
    const GameRun stalled = RunGame({"--autoplay", "--headless", "--seed", "2"}, StillScenes());
    EXPECT_EQ(stalled.exitCode, 1);
    EXPECT_TRUE(Contains(stalled.err, "autoplay stopped")) << stalled.err;
    const auto replays = Replays(data.path());
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_TRUE(Contains(stalled.err, "the run's replay is in " + replays[0].string())) << stalled.err;
    EXPECT_TRUE(Contains(replays[0].filename().string(), "replay-"));

    const auto recording = Game::Replay::ReplayReader::Read(replays[0]);
    ASSERT_TRUE(recording.end.has_value());
    // rfind with position 0 can match only at the start, so this asks whether the reason begins
    // with the prefix.
    EXPECT_EQ(recording.end->reason.rfind("autoplay stopped: ", 0), 0u) << recording.end->reason;
    // At 60 frames a second, 180 seconds make 10800 frames.
    EXPECT_GE(recording.Frames(), 180u * 60u) << "180 s of game time without progress";

    // The scene table comes from the caller, so the replay must be handed the same still scene
    // that the recorded run used.
    const GameRun replayed = RunGame({"--replay", replays[0].string(), "--headless"}, StillScenes());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_TRUE(Contains(replayed.out, "the final state matches the recording (0 records)")) << replayed.out;
}

TEST(ReplayTest, ARunThatCatchesAFatalErrorLeavesItsReplay) {
    StartupTests::TempDataFolder data;
    TestSupport::LogCapture log;
    // The exception is thrown while scenes are being registered, so the run fails before it has a
    // scene to play. The replay must still be written and closed with an end entry that gives the
    // reason.
    const Game::App::GameScenes broken = {
        [](Engine::SceneManager&) { throw std::runtime_error("the scene table is broken"); }, "Game"};
    const GameRun failed = RunGame({"--headless", "--frames", "10"}, broken);
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(Contains(failed.err, "tilewarden: fatal error: the scene table is broken")) << failed.err;
    const auto replays = Replays(data.path());
    ASSERT_EQ(replays.size(), 1u);
    const auto recording = Game::Replay::ReplayReader::Read(replays[0]);
    ASSERT_TRUE(recording.end.has_value());
    EXPECT_EQ(recording.end->reason, "fatal error: the scene table is broken");
    EXPECT_FALSE(recording.end->records.has_value()) << "the records of a failed run are not vouched for";
}

} // namespace
