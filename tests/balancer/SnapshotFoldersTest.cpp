/*
 * Checks the file operations behind snapshots: making, restoring, listing and removing folders,
 * and turning typed text into a folder name. Each fixture test starts from the same six files in a
 * fresh data folder and compares folder contents and the lines sent to the log callback. Much of
 * the weight lies on what must stay untouched, such as unrelated files, other snapshots and
 * anything reached through a path or a link.
 */
#include "balancer/SnapshotFolders.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Game::Balancer::SnapshotFolders;

// Creates the parent folders too, so writing snap_a/Progress.slot is enough to set up a snapshot.
// An existing file is replaced.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Reads every byte, including spaces, which `>>` would skip. A file that cannot be opened gives an
// empty string, so the comparison fails without an exception.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The names of the regular files directly in `folder`, sorted.
std::vector<std::string> Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no fixed order. Sorting goes by character code, so capitals come
    // first: "Progress.slot" stands before "prefs.json".
    std::sort(names.begin(), names.end());
    return names;
}

class SnapshotFoldersTest : public ::testing::Test {
protected:
    // Two slots, one backup and one buffer make up the records; prefs.json and the log are
    // bystanders that no operation here may copy or delete.
    SnapshotFoldersTest() {
        Write(data.path / "Progress.slot", "progress now");
        Write(data.path / "Tutorial.slot", "tutorial now");
        Write(data.path / "Tutorial.backup", "tutorial before");
        Write(data.path / "Merge.buffer", "half written");
        Write(data.path / "prefs.json", "prefs");
        Write(data.path / "tilewarden.log", "log");
    }

    TestSupport::TempFolder data;
    std::vector<std::string> lines;
    // Declared last because it is built from `data.path` and its callback appends to `lines`.
    SnapshotFolders folders{data.path, [this](const std::string& line) { lines.push_back(line); }};
};

TEST_F(SnapshotFoldersTest, AMadeSnapshotHoldsCopiesOfTheSlotFilesOnly) {
    Write(data.path / "snap_a" / "Progress.slot", "older copy");
    // Make returns an error text, so an empty optional means success, the reverse of how the
    // boolean results of Restore and Remove read.
    ASSERT_EQ(folders.Make("snap_a"), std::nullopt);

    EXPECT_EQ(Files(data.path / "snap_a"), (std::vector<std::string>{"Progress.slot", "Tutorial.slot"}));
    EXPECT_EQ(Read(data.path / "snap_a" / "Progress.slot"), "progress now") << "copies replace older ones";
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Copy " + (data.path / "Progress.slot").string() + " -> " +
                            (data.path / "snap_a" / "Progress.slot").string());
    EXPECT_EQ(folders.List(), std::vector<std::string>{"snap_a"});
}

TEST_F(SnapshotFoldersTest, RestoringReplacesEverySlotBufferAndBackupAndLeavesNoRecordTheSnapshotLacks) {
    // This snapshot lacks Tutorial.slot, so restoring it has to remove that slot along with every
    // buffer and backup. A leftover backup would belong to a record the snapshot does not have.
    Write(data.path / "snap_old" / "Progress.slot", "progress then");
    Write(data.path / "snap_other" / "Economy.slot", "other");

    ASSERT_TRUE(folders.Restore("snap_old"));

    EXPECT_EQ(Files(data.path), (std::vector<std::string>{"Progress.slot", "prefs.json", "tilewarden.log"}))
        << "the tutorial record starts fresh: neither its slot nor its backup survives";
    EXPECT_EQ(Read(data.path / "Progress.slot"), "progress then");
    EXPECT_EQ(Files(data.path / "snap_other"), std::vector<std::string>{"Economy.slot"});
    // One line for the one file copied; the deletions are not logged.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Restore " + (data.path / "snap_old" / "Progress.slot").string() + " -> " +
                            (data.path / "Progress.slot").string());
}

TEST_F(SnapshotFoldersTest, OnlySnapshotFoldersAreListedRestoredOrRemoved) {
    Write(data.path / "snap_b" / "Progress.slot", "b");
    Write(data.path / "snap_a" / "Progress.slot", "a");
    Write(data.path / "other" / "Progress.slot", "not a snapshot");
    Write(data.path / "snap_file", "a file, not a folder");
    // The link carries the right prefix and leads to a real folder, so only a check for links
    // keeps it out of the list.
    fs::create_directory_symlink(data.path / "other", data.path / "snap_link");

    EXPECT_EQ(folders.List(), (std::vector<std::string>{"snap_a", "snap_b"}));
    // Each id fails for its own reason: no prefix, a plain file, a link, nothing there, empty
    // text, and a path that starts with a valid snapshot but ends in "other".
    for (const char* id : {"other", "snap_file", "snap_link", "snap_missing", "", "snap_a/../other"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(folders.Restore(id));
        EXPECT_FALSE(folders.Remove(id));
    }
    EXPECT_TRUE(fs::exists(data.path / "other" / "Progress.slot"));
    EXPECT_EQ(Read(data.path / "Progress.slot"), "progress now") << "a refused restore touches nothing";

    EXPECT_TRUE(folders.Remove("snap_a"));
    EXPECT_FALSE(fs::exists(data.path / "snap_a"));
    EXPECT_EQ(folders.List(), std::vector<std::string>{"snap_b"});
}

TEST(SnapshotFolderName, PutsThePrefixInFrontAndRefusesNamesThatLeaveTheDataFolder) {
    struct Case {
        std::string input;
        std::optional<std::string> folder;
    };
    // An existing prefix is not doubled, outer spaces are trimmed and inner ones kept. The prefix
    // alone counts as an empty name, and what follows it is checked too, so "snap_/tmp" is refused
    // just like "/tmp/x".
    const Case cases[] = {
        {"monday", "snap_monday"},
        {"snap_2024-05-01-3-07", "snap_2024-05-01-3-07"},
        {"  boss fight  ", "snap_boss fight"},
        {"", std::nullopt},
        {"snap_", std::nullopt},
        {"../../etc", std::nullopt},
        {"a/b", std::nullopt},
        {"/tmp/x", std::nullopt},
        {"snap_/tmp", std::nullopt},
        {"..", std::nullopt},
        {"a\\b", std::nullopt},
        {"tab\there", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::string error;
        EXPECT_EQ(SnapshotFolders::FolderName(c.input, error), c.folder);
        // The error text must be filled exactly when no folder name is returned, so callers can
        // rely on either one.
        EXPECT_EQ(error.empty(), c.folder.has_value());
    }
}

TEST_F(SnapshotFoldersTest, AHostileNameMakesNothingOutsideTheDataFolder) {
    const fs::path outside = data.path.parent_path() / (data.path.filename().string() + "-outside");
    // The text already begins with the prefix, so the refusal has to come from the separator
    // behind it.
    const std::string hostile = "snap_../" + outside.filename().string();
    EXPECT_NE(folders.Make(hostile), std::nullopt);
    EXPECT_FALSE(fs::exists(outside));
    EXPECT_TRUE(folders.List().empty());
}

} // namespace
