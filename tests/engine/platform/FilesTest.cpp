/*
 * Checks file reading, atomic writing, listing and path joining against real temporary folders.
 * Failures are expected as values or error texts that name the path, not as exceptions.
 */
#include "engine/platform/Files.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

namespace Files = Engine::Files;
using PlatformTests::TempFolder;

TEST(Files, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    TempFolder temp;
    const auto file = temp.path() / "Merge.slot";
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    const std::string binary("a\0b\xff", 4);

    // The first text is longer than the second, so leftovers of it would show up in the comparison
    // below.
    EXPECT_EQ(Files::WriteAtomic(file, std::string_view("old content that is longer")), std::nullopt);
    EXPECT_EQ(Files::WriteAtomic(file, binary), std::nullopt);

    std::string error;
    EXPECT_EQ(Files::ReadAllText(file, error), binary);
    const auto bytes = Files::ReadAllBytes(file, error);
    ASSERT_TRUE(bytes.has_value()) << error;
    EXPECT_EQ(*bytes, (std::vector<std::uint8_t>{'a', 0, 'b', 0xff}));
    EXPECT_EQ(PlatformTests::FolderEntries(temp.path()), std::vector<std::string>{"Merge.slot"});
}

TEST(Files, WriteIntoAMissingFolderFailsCleanly) {
    TempFolder temp;
    const auto file = temp.path() / "missing" / "x.json";

    const auto error = Files::WriteAtomic(file, std::string_view("data"));

    ASSERT_TRUE(error.has_value());
    EXPECT_NE(error->find(file.string()), std::string::npos) << *error;
    // The missing parent folder is not created on the way to the failure.
    EXPECT_TRUE(PlatformTests::FolderEntries(temp.path()).empty());
}

TEST(Files, ReadErrorsNameTheFileAndTheReason) {
    TempFolder temp;
    std::string error;

    EXPECT_EQ(Files::ReadAllText(temp.path() / "none.txt", error), std::nullopt);
    EXPECT_EQ(error,
              "Cannot open \"" + (temp.path() / "none.txt").string() + "\": No such file or directory");

    EXPECT_EQ(Files::ReadAllBytes(temp.path(), error), std::nullopt);
    EXPECT_EQ(error, "Cannot read \"" + temp.path().string() + "\": it is a folder");
}

TEST(Files, ListFilesGivesRegularFilesSortedAndFiltered) {
    TempFolder temp;
    for (const char* name : {"b.slot", "a.slot", "a.backup", "c.slot.tmp"}) {
        PlatformTests::WriteFile(temp.path() / name, "x");
    }
    // The name matches the filter, but this is a folder and must be left out of both listings.
    std::filesystem::create_directory(temp.path() / "d.slot");

    EXPECT_EQ(Files::ListFiles(temp.path(), ".slot"),
              (std::vector<std::filesystem::path>{temp.path() / "a.slot", temp.path() / "b.slot"}));
    // Without a suffix the four files count, including "c.slot.tmp", which the filter ".slot"
    // drops because its name ends differently.
    EXPECT_EQ(Files::ListFiles(temp.path()).size(), 4u);

    std::string error;
    EXPECT_TRUE(Files::ListFiles(temp.path() / "nope", {}, &error).empty());
    EXPECT_NE(error.find("nope"), std::string::npos) << error;
}

TEST(Files, JoinInsideRefusesNamesThatLeaveTheBase) {
    const std::filesystem::path base = "/data";
    struct Case {
        const char* relative;
        std::optional<std::filesystem::path> expected;
    };
    // Names are resolved before they are judged: "a/../b" stays inside and becomes /data/b, while
    // "a/../../etc" climbs out to /etc. An absolute name would replace the base, and "" and "."
    // name the base itself, so these are refused as well.
    const Case cases[] = {
        {"snap1", base / "snap1"},     {"a/../b", base / "b"},   {"a/./c.slot", base / "a/c.slot"},
        {"..", std::nullopt},          {"../etc", std::nullopt}, {"a/../../etc", std::nullopt},
        {"/etc/passwd", std::nullopt}, {"", std::nullopt},       {".", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Files::JoinInside(base, c.relative), c.expected) << c.relative;
    }
}
