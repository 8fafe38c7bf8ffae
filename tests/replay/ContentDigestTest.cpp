/*
 * Takes digests of a small folder on disk, changes files in it and checks that the comparison
 * notices and names each change. The digest is a snapshot: one taken before a change keeps
 * describing the old files, so the tests take it first, write, then take another. The last test
 * passes such digests on to the check that decides whether a recording fits the running game.
 */
#include "replay/ContentDigest.h"

#include "replay/ReplayCompatibility.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Game::Replay::ContentDigest;
using Game::Replay::Recording;
using Game::Replay::ReplayCompatibility;

// Folders are made first because a file stream does not create them. Binary mode keeps line ends
// the same on each platform, and the temporary stream closes at the end of the statement, so a
// digest taken next sees the whole text.
void WriteFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

/// A small content folder: two tables, settings and pictures in two folders.
class ContentDigestTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(content.path / "balance" / "waves.tsv", "Wave\tCount\n1\t3\n");
        WriteFile(content.path / "balance" / "entities.tsv", "Name\tHP\nKnight\t10\n");
        WriteFile(content.path / "settings" / "storage.json", "{}");
        WriteFile(content.path / "art" / "ui" / "button.svg", "<svg/>");
        WriteFile(content.path / "art" / "ui" / "lock.svg", "<svg></svg>");
        WriteFile(content.path / "art" / "board" / "cell.svg", "<svg/>");
    }

    TestSupport::TempFolder content;
};

TEST_F(ContentDigestTest, TheSameFilesGiveTheSameDigest) {
    const ContentDigest first = ContentDigest::Of(content.path);
    const ContentDigest second = ContentDigest::Of(content.path);
    EXPECT_TRUE(first.Matches(second));
    EXPECT_TRUE(first.DifferencesFrom(second).empty());
    // Tables one by one, pictures by folder.
    std::vector<std::string> parts;
    for (const auto& part : first.parts) {
        parts.push_back(part.name);
    }
    // The parts come sorted by name, and both pictures in art/ui share one part.
    EXPECT_EQ(parts, (std::vector<std::string>{"art/board/", "art/ui/", "balance/entities.tsv",
                                               "balance/waves.tsv", "settings/storage.json"}));
}

TEST_F(ContentDigestTest, EveryKindOfChangeIsNamed) {
    const ContentDigest recorded = ContentDigest::Of(content.path);
    // The new text is as long as the old one, 4 in place of 3, so comparing file sizes would miss
    // this change.
    WriteFile(content.path / "balance" / "waves.tsv", "Wave\tCount\n1\t4\n");
    WriteFile(content.path / "art" / "ui" / "lock.svg", "<svg>changed</svg>");
    WriteFile(content.path / "audio" / "click.json", "{}");
    std::filesystem::remove(content.path / "balance" / "entities.tsv");

    const ContentDigest now = ContentDigest::Of(content.path);
    EXPECT_FALSE(now.Matches(recorded));
    // Parts that exist now come first, in name order, and missing ones follow. That is why
    // entities.tsv stands after waves.tsv here. A changed picture is reported by its folder only.
    EXPECT_EQ(now.DifferencesFrom(recorded),
              (std::vector<std::string>{"art/ui/ pictures changed", "audio/click.json is new",
                                        "balance/waves.tsv changed", "balance/entities.tsv is missing"}));
}

TEST_F(ContentDigestTest, AFileMovedToAnotherNameChangesTheDigest) {
    const ContentDigest recorded = ContentDigest::Of(content.path);
    // The picture's bytes and the number of files stay the same, so only the name can make the
    // digest differ.
    std::filesystem::rename(content.path / "art" / "ui" / "lock.svg",
                            content.path / "art" / "ui" / "lock2.svg");
    EXPECT_FALSE(ContentDigest::Of(content.path).Matches(recorded));
}

TEST_F(ContentDigestTest, AReplayOfOtherContentOrAnotherVersionIsNotCompatible) {
    Recording recording;
    recording.header.version = "0.1.0";
    recording.content = ContentDigest::Of(content.path);
    EXPECT_TRUE(ReplayCompatibility::Problems(recording, "0.1.0", recording.content).empty());

    const auto otherVersion = ReplayCompatibility::Problems(recording, "0.2.0", recording.content);
    ASSERT_EQ(otherVersion.size(), 1u);
    EXPECT_EQ(otherVersion[0], "it was recorded by Tilewarden 0.1.0; this is Tilewarden 0.2.0");

    // This changes the disk but not recording.content, which still holds the digest of the earlier
    // files. The version is equal again, so the content is the single problem left.
    WriteFile(content.path / "balance" / "waves.tsv", "changed");
    const auto otherContent =
        ReplayCompatibility::Problems(recording, "0.1.0", ContentDigest::Of(content.path));
    ASSERT_EQ(otherContent.size(), 1u);
    EXPECT_EQ(otherContent[0], "it was recorded with other content files: balance/waves.tsv changed");
}

} // namespace
