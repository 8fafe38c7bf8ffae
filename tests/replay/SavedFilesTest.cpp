/*
 * Checks how save files are copied out of a data folder and written back to one. Take reads a
 * folder into name and bytes pairs, Restore writes such pairs into a folder, and Read decodes them
 * from a recording. Names are checked both on decoding and on writing, so a recording cannot place
 * a file outside the target folder.
 */
#include "replay/SavedFiles.h"

#include "replay/ByteReader.h"
#include "replay/ByteWriter.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Game::Replay::SavedFile;
using Game::Replay::SavedFiles;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
    // The unnamed stream closes at the end of the statement, so the file is complete on return.
    // Binary mode keeps the bytes as given on platforms that translate line ends.
    std::ofstream(file, std::ios::binary) << text;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SavedFilesTest, TheCopyHoldsEverySaveFileButNotLogsReplaysTemporariesOrFolders) {
    TestSupport::TempFolder data;
    for (const char* name :
         {"Economy.slot", "Economy.backup", "Merge.buffer", "commit.marker", "prefs.json", "tilewarden.log",
          "tilewarden.log.1", "replay-20250101-000000.twr", "prefs.json.tmp.123.0"}) {
        WriteFile(data.path / name, std::string("bytes of ") + name);
    }
    std::filesystem::create_directory(data.path / "snap_first");
    // Same name as a file one level up: a copy that went into folders would show a second
    // Economy.slot or the wrong bytes.
    WriteFile(data.path / "snap_first" / "Economy.slot", "snapshot");

    const std::vector<SavedFile> files = SavedFiles::Take(data.path);
    std::vector<std::string> names;
    for (const SavedFile& file : files) {
        names.push_back(file.name);
        EXPECT_EQ(file.bytes, "bytes of " + file.name);
    }
    // The order is by byte value, not the order of writing: capitals come before small letters,
    // and "Economy.backup" before "Economy.slot".
    EXPECT_EQ(names, (std::vector<std::string>{"Economy.backup", "Economy.slot", "Merge.buffer",
                                               "commit.marker", "prefs.json"}));
}

TEST(SavedFilesTest, RestoredFilesAreTheRecordedBytes) {
    TestSupport::TempFolder folder;
    // The length 3 is needed because the text holds a zero byte; without it the string would end
    // after the bracket.
    const std::vector<SavedFile> files = {{"Progress.slot", std::string("]\0\x01", 3)}, {"prefs.json", "{}"}};
    ASSERT_FALSE(SavedFiles::Restore(files, folder.path).has_value());
    EXPECT_EQ(ReadFile(folder.path / "Progress.slot"), files[0].bytes);
    EXPECT_EQ(ReadFile(folder.path / "prefs.json"), "{}");
}

TEST(SavedFilesTest, ANameThatLeavesTheFolderIsRefused) {
    TestSupport::TempFolder root;
    std::filesystem::create_directory(root.path / "data");
    const std::vector<std::string> names = {"../outside.slot", "..", "sub/inner.slot", "",
                                            std::string("a\0b", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SavedFiles::IsSafeName(name));
        const auto error = SavedFiles::Restore({{name, "hostile"}}, root.path / "data");
        ASSERT_TRUE(error.has_value());
        EXPECT_NE(error->find("is not a plain file name"), std::string::npos) << *error;

        Game::Replay::ByteWriter out;
        // The recorded form by hand: a count of 1, then the name, then the bytes. Read has to
        // throw on the name itself.
        out.Varint(1);
        out.String(name);
        out.String("hostile");
        Game::Replay::ByteReader in(out.bytes());
        EXPECT_THROW(SavedFiles::Read(in), std::invalid_argument);
    }
    // This is where "../outside.slot" would land when resolved from the data folder.
    EXPECT_FALSE(std::filesystem::exists(root.path / "outside.slot"));
}

TEST(SavedFilesTest, AFileTooLargeForASaveIsLeftOutWithAWarning) {
    TestSupport::TempFolder data;
    // One byte over the limit, the smallest size that has to be left out.
    WriteFile(data.path / "huge.bin", std::string(SavedFiles::MaxFileBytes + 1, 'x'));
    WriteFile(data.path / "Economy.slot", "{}");
    TestSupport::LogCapture log;
    const auto files = SavedFiles::Take(data.path);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "Economy.slot");
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1u);
}

} // namespace
