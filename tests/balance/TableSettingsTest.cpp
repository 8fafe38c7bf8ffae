/*
 * Feeds JSON written to a temporary file through ReadTableSettings and checks both what comes back
 * and what lands in `problems`. The reader is expected to keep going past bad parts, so each test
 * compares the returned entries with the problems noted beside them.
 */
#include "balance/TableSettings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>

namespace {

namespace fs = std::filesystem;
using Game::Balance::ContentProblems;
using Game::Balance::ReadTableSettings;
using Game::Balance::RemoteData;

class TableSettingsTest : public ::testing::Test {
protected:
    TableSettingsTest() {
        std::random_device seed;
        // The random number keeps test runs that overlap in time from writing to the same file.
        file = fs::temp_directory_path() / ("tilewarden-tables-" + std::to_string(seed()) + ".json");
    }
    ~TableSettingsTest() override {
        std::error_code ignored;
        // The error_code overload does not throw, which matters in a destructor; the file may also
        // be gone already, since one test deletes it itself.
        fs::remove(file, ignored);
    }
    void Write(const std::string& text) { std::ofstream(file, std::ios::trunc) << text; }

    fs::path file;
    ContentProblems problems;
};

TEST_F(TableSettingsTest, ReadsEntriesAndReportsTheBadParts) {
    Write(R"({"tables": [
        {"table": "ShapeInfo", "file": "balance/shapes.tsv", "dataUrl": "https://example.org/x", "timeout": 90,
         "fetchBehaviour": "onenable"},
        {"table": "BuffsInfo", "file": "balance/buffs.tsv", "fetchBehaviour": "Sometimes"},
        {"table": "", "file": "balance/none.tsv"},
        7
    ]})");
    const auto settings = ReadTableSettings(file, "tables.json", problems);
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].timeout, RemoteData::MaxTimeout);
    EXPECT_EQ(settings[0].fetchBehaviour, RemoteData::FetchBehaviour::OnEnable);
    EXPECT_EQ(settings[1].fetchBehaviour, RemoteData::FetchBehaviour::Manual);
    EXPECT_EQ(settings[1].timeout, RemoteData::DefaultTimeout);
    // The four are the timeout 90, the word "Sometimes", the empty table name and the bare 7. The
    // first two cost only the value, the last two the whole entry.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_EQ(problems[0].column, "tables[0].timeout");

    struct Table : RemoteData {
        using RemoteData::RemoteData;
    } table("t");
    settings[0].ApplyTo(table);
    EXPECT_EQ(table.DataURL(), "https://example.org/x");
    EXPECT_EQ(table.timeout, 60);
}

TEST_F(TableSettingsTest, UnreadableFilesAreOneProblem) {
    Write("{ not json");
    EXPECT_TRUE(ReadTableSettings(file, "tables.json", problems).empty());
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "tables.json");
    fs::remove(file);
    EXPECT_TRUE(ReadTableSettings(file, "tables.json", problems).empty());
    // The same list is passed twice and grows: one problem for the malformed text, one more for
    // the absent file.
    EXPECT_EQ(problems.size(), 2u);
}

} // namespace
