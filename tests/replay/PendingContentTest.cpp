#include "replay/PendingContent.h"

#include "replay/ReplayReader.h"
#include "replay/ReplayWriter.h"
#include "support/TempFolder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

using Game::Replay::ContentDigest;
using Game::Replay::PendingContent;
using Game::Replay::ReplayWriter;

Game::Replay::ReplayHeader Header() {
    Game::Replay::ReplayHeader header;
    header.version = "test";
    header.seed = 7;
    header.screenWidth = 540;
    header.screenHeight = 960;
    return header;
}

/// A content folder of a few files and the digest taken of it at once.
class PendingContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(content.path / "art");
        std::ofstream(content.path / "balance.tsv") << "Level\tHealth\n1\t10\n";
        std::ofstream(content.path / "art" / "coin.svg") << "<svg/>";
        digest = ContentDigest::Of(content.path);
    }

    /// A digest that is handed over only once `release` is set, as a slow disk would.
    std::unique_ptr<PendingContent> HeldBack() {
        return std::make_unique<PendingContent>([this](const std::atomic<bool>&) {
            release.get_future().wait();
            return ContentDigest::Of(content.path);
        });
    }

    /// The same steps on either writer: frames in a closed chunk, one in the open chunk.
    static void Play(ReplayWriter& writer) {
        writer.BeginFrame(0.02f);
        writer.BeginFrame(0.02f);
        writer.Flush();
        writer.BeginFrame(0.02f);
    }

    TestSupport::TempFolder content;
    TestSupport::TempFolder data;
    ContentDigest digest;
    std::promise<void> release;
    const std::vector<Game::Replay::SavedFile> saves{{"prefs.json", "{\"volume\": 3}"}};
};

TEST_F(PendingContentTest, ADigestTakenMeanwhileGivesTheBytesOfOneTakenAtOnce) {
    ReplayWriter atOnce(Header(), digest, saves);
    const auto meanwhile = ReplayWriter::WithPendingContent(Header(), HeldBack(), saves);
    Play(atOnce);
    Play(*meanwhile); // a chunk is closed while the digest is still being taken
    release.set_value();
    EXPECT_EQ(meanwhile->Snapshot(), atOnce.Snapshot());
    atOnce.Finish({});
    meanwhile->Finish({});
    EXPECT_EQ(meanwhile->bytes(), atOnce.bytes());
    const auto recording = Game::Replay::ReplayReader::Parse(meanwhile->bytes(), "meanwhile");
    EXPECT_TRUE(recording.content.Matches(digest));
    ASSERT_EQ(recording.saves.size(), 1u);
    EXPECT_EQ(recording.saves[0].bytes, saves[0].bytes);
}

TEST_F(PendingContentTest, ACrashBeforeTheDigestIsThereWaitsForItAndWritesTheWholeReplay) {
    ReplayWriter atOnce(Header(), digest, saves);
    const auto meanwhile = ReplayWriter::WithPendingContent(Header(), HeldBack(), saves);
    Play(atOnce);
    Play(*meanwhile);
    const std::filesystem::path file = data.path / "crash.twr";
    // The crash path runs on its own thread here, as a fault on another thread would; it may start
    // before or after the digest is released, and must write the same file either way.
    std::thread crash([&] { EXPECT_TRUE(meanwhile->WriteForCrash(file.c_str())); });
    release.set_value();
    crash.join();
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, atOnce.Snapshot());
    const auto recording = Game::Replay::ReplayReader::Read(file);
    EXPECT_EQ(recording.Frames(), 3u);
    EXPECT_TRUE(recording.content.Matches(digest));
}

TEST_F(PendingContentTest, AReplayNeverWrittenStopsItsDigestInsteadOfWaitingForIt) {
    std::atomic<bool> stopSeen{false};
    {
        // This digest would never end by itself: the writer's end must tell it to stop.
        const auto writer = ReplayWriter::WithPendingContent(
            Header(), std::make_unique<PendingContent>([&](const std::atomic<bool>& stop) {
                while (!stop.load()) {
                    std::this_thread::yield();
                }
                stopSeen = true;
                return ContentDigest{};
            }),
            saves);
        Play(*writer);
        writer->Finish({});
    }
    EXPECT_TRUE(stopSeen.load());
}

TEST_F(PendingContentTest, ADigestThatFailsIsReportedWhereTheReplayIsWritten) {
    const auto writer = ReplayWriter::WithPendingContent(
        Header(), std::make_unique<PendingContent>([](const std::atomic<bool>&) -> ContentDigest {
            throw std::runtime_error("the content cannot be read");
        }),
        saves);
    Play(*writer);
    EXPECT_THROW(writer->Snapshot(), std::runtime_error);
    EXPECT_FALSE(writer->WriteForCrash((data.path / "crash.twr").c_str()));
}

} // namespace
