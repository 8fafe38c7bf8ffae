/*
 * Checks the validation of the game's content files. The shipped content must pass with no
 * problem; after that, tests damage a temporary copy in one place and expect a report naming the
 * file, row and column. Run returns the problems as a list, while RunAndPrint also writes them out
 * and returns an exit code, 0 for none and 1 for some. Further tests compare two ways of loading
 * the tables, drop columns one at a time and keep huge cells and key text out of the report.
 */
#include "app/ContentCheck.h"

#include "app/BalanceContent.h"
#include "balance/BattleWavesInfo.h"
#include "engine/platform/ContentPath.h"
#include "merge/ShapeInfo.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Game::Balance::ContentProblem;
using Game::Balance::ContentProblems;

// Gives the problems as the text a user would read; the tests use it to explain failures and to
// search the report.
std::string Describe(const ContentProblems& problems) {
    std::ostringstream out;
    Game::Balance::PrintProblems(out, problems);
    return out.str();
}

/// A copy of the shipped content in a fresh temporary folder, removed afterwards.
class ContentCopy {
public:
    ContentCopy() {
        // A random number in the folder name keeps test processes that run side by side out of
        // each other's copies.
        std::random_device seed;
        root = fs::temp_directory_path() / ("tilewarden-content-" + std::to_string(seed()));
        fs::copy(TW_SOURCE_CONTENT_DIR, root, fs::copy_options::recursive);
    }
    ~ContentCopy() {
        // The overload with an error code does not throw on a failed removal, which matters
        // because an exception leaving a destructor ends the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    /// Replaces the first occurrence of `from` in the file by `to`; fails the test when it is not there.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        // Binary mode keeps the line ends as they are, so the edit changes nothing but the text
        // asked for.
        std::ifstream in(root / file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        const auto at = text.find(from);
        // A failed assert returns from this method only: the file stays unchanged and the calling
        // test runs on, already marked as failed.
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        // The temporary stream closes at the end of the statement, so the new text is on disk
        // before the content is read again.
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path root;
};

// All three parts must match exactly. Row 0 with an empty column stands for a problem that belongs
// to no single row, such as a missing file.
bool HasProblem(const ContentProblems& problems, const std::string& file, int row,
                const std::string& column) {
    for (const ContentProblem& problem : problems) {
        if (problem.file == file && problem.row == row && problem.column == column) {
            return true;
        }
    }
    return false;
}

TEST(ContentCheckTest, ShippedContentHasNoProblem) {
    // The content is read from the source folder, so an edit to a shipped table can fail this test
    // without any change to the code.
    const ContentProblems problems = Game::App::ContentCheck::Run(TW_SOURCE_CONTENT_DIR);
    EXPECT_TRUE(problems.empty()) << Describe(problems);
    std::ostringstream out;
    EXPECT_EQ(Game::App::ContentCheck::RunAndPrint(TW_SOURCE_CONTENT_DIR, out), 0);
}

TEST(ContentCheckTest, ShippedContentFillsEveryTable) {
    ContentProblems problems;
    const auto balance = Game::App::BalanceContent::Load(TW_SOURCE_CONTENT_DIR, problems);
    const auto* waves = balance->Get<Game::Balance::BattleWavesInfo>();
    ASSERT_NE(waves, nullptr);
    // Guards against tables that load without a problem but come out empty or short; adding a
    // location or changing the number of waves means changing these bounds.
    ASSERT_EQ(waves->LocationWaves().size(), 5u);
    for (const auto& location : waves->LocationWaves()) {
        EXPECT_GE(location.Waves().size(), 5u);
        EXPECT_LE(location.Waves().size(), 8u);
    }
    const auto* shapes = balance->Get<Game::Merge::ShapeInfo>();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->GetShape("tile_square").CellsCount(), 4);
}

// One edit and the problem it must cause. `row` is where the problem is reported, which need not
// be the edited row: NextLevelDoesNotFit changes the shape of Spider level 2 but expects row 8,
// that of level 1. Row 0 stands for a problem without a row.
struct BrokenCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    int row;
    const char* column;
};

// GoogleTest finds this function by the type of its argument and then prints the case's name
// instead of its raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentCheckBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBrokenTest, ReportsFileRowAndColumn) {
    const BrokenCase& c = GetParam();
    // Each case damages its own fresh copy, so the edits never add up.
    ContentCopy copy;
    copy.Replace(c.file, c.from, c.to);
    int code = 0;
    std::ostringstream out;
    code = Game::App::ContentCheck::RunAndPrint(copy.root, out);
    // Only the exit code is checked here; the list from the second run shows whether the expected
    // problem is among those found, and further problems are allowed.
    EXPECT_EQ(code, 1);
    const ContentProblems problems = Game::App::ContentCheck::Run(copy.root);
    EXPECT_TRUE(HasProblem(problems, c.file, c.row, c.column)) << Describe(problems);
}

// Rows count the header as row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentCheckBrokenTest,
    ::testing::Values(
        BrokenCase{"EnemyLevelWithoutRow", "balance/waves.tsv", "1\t1\tSkeleton\t1\t1",
                   "1\t1\tSkeleton\t9\t1", 2, "Level"},
        BrokenCase{"UnknownEnemyKind", "balance/waves.tsv", "1\t1\tSkeleton\t1\t1", "1\t1\tSkeletn\t1\t1", 2,
                   "Collection"},
        BrokenCase{"MissingSpecialReward", "balance/waves.tsv", "coin=20\tstar=1", "coin=20\t", 2,
                   "SpecialReward"},
        BrokenCase{"UnknownShapeReward", "balance/waves.tsv", "star=1\tshapes_small", "star=1\tshapes_tiny",
                   2, "Shape Reward 1"},
        BrokenCase{"UnreadableLevel", "balance/entities.tsv", "Spider\t1\t", "Spider\tone\t", 8, "Level"},
        BrokenCase{"UnknownUnitShape", "balance/entities.tsv", "Spider\t1\tunit_1x1", "Spider\t1\tunit_9x9",
                   8, "Shape"},
        BrokenCase{"NextLevelDoesNotFit", "balance/entities.tsv", "Spider\t2\tunit_1x1",
                   "Spider\t2\tunit_1x2", 8, "Shape"},
        BrokenCase{"UnknownBuffInGroup", "balance/buff_groups.tsv", "Attack\t3", "Atack\t3", 2, "2"},
        BrokenCase{"EvenShapeRow", "balance/shapes.tsv", "tile_1\t0\t0", "tile_1\t0\t0\t1", 4, ""},
        BrokenCase{"KindWithoutSpawnCounts", "balance/units_on_locations.tsv", "1\tSpider", "1\tAssassin", 2,
                   "Collection"},
        // The translation table: row 2 is "language.name", 3 "level", 4 "health", 9 "tiles.choose_title".
        BrokenCase{"KeyOfTheCodeWithoutRow", "localization/general.tsv", "tiles.choose_title\t",
                   "tiles.choose_titel\t", 0, ""},
        BrokenCase{"EmptyRussianText", "localization/general.tsv", "\tВыберите плитку", "\t", 9, "Russian"},
        BrokenCase{"PlaceholdersDifferBetweenLanguages", "localization/general.tsv", "Уровень {0}", "Уровень",
                   3, "Russian"},
        BrokenCase{"KeyListedTwice", "localization/general.tsv", "health\tHealth", "level\tHealth", 4, "Key"},
        BrokenCase{"ContentKeyWithoutRow", "balance/buffs.tsv", "buff.attack.desc", "buff.atack.desc", 2,
                   "Desc"},
        BrokenCase{"RerollPriceNotANumber", "balance/shop.tsv", "Reroll price\t5", "Reroll price\tfive", 2,
                   "Value"},
        BrokenCase{"RerollPriceBelowZero", "balance/shop.tsv", "Reroll price\t5", "Reroll price\t-5", 2,
                   "Value"},
        BrokenCase{"UnknownShopSetting", "balance/shop.tsv", "Reroll price\t5", "Reroll prize\t5", 2,
                   "Setting"},
        BrokenCase{"NoRerollPrice", "balance/shop.tsv", "Reroll price\t5", "", 1, "Setting"},
        BrokenCase{"SoundRecipeOutOfRange", "audio/merge.json", "\"volume\": 0.52", "\"volume\": 5", 0, ""},
        BrokenCase{"SoundTheGamePlaysWithoutRecipe", "audio/spawn.json", "\"name\": \"spawn\"",
                   "\"name\": \"spawn_old\"", 0, ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

/// What a load wrote to the log, in order.
std::vector<std::string> Written(const TestSupport::LogCapture& capture) {
    std::vector<std::string> lines;
    for (const Engine::LogEntry& entry : capture.entries) {
        // Entries must carry a stack trace even when the tables were read on a worker. The check
        // is not fatal, so the remaining lines are still collected.
        EXPECT_FALSE(entry.stackTrace.empty()) << entry.message;
        // An entry without a tag keeps its brackets, as in "Log [] some text", the form the test
        // below expects.
        lines.push_back(std::string(Engine::LogTypeName(entry.type)) + " [" + entry.tag + "] " +
                        entry.message);
    }
    return lines;
}

// Loads the same damaged content twice, first directly and then through a preload, and expects
// equal tables and equal log lines. What the preload logs must be held back until LoadShipped
// takes the tables.
TEST(ContentCheckTest, TablesReadOnAWorkerLogAndLoadAsTablesReadWhereTheyAreTaken) {
    ContentCopy copy;
    copy.Replace("balance/shapes.tsv", "tile_1\t0\t0", "tile_1"); // logged by the table itself, and a problem
    // The override redirects both loads to the damaged copy and stays in force until
    // ClearOverride.
    Engine::ContentPath::SetOverride(copy.root);
    std::vector<std::string> atOnce;
    std::shared_ptr<Game::Balance::BalanceContainer> readAtOnce;
    {
        // Each load has its own capture in its own block, so neither list picks up lines of the
        // other.
        TestSupport::LogCapture capture;
        readAtOnce = Game::App::BalanceContent::LoadShipped();
        atOnce = Written(capture);
    }
    std::vector<std::string> preloaded;
    std::shared_ptr<Game::Balance::BalanceContainer> readBefore;
    {
        TestSupport::LogCapture capture;
        Game::App::BalanceContent::PreloadShipped();
        // Written after the preload starts but before its result is taken, so this line must come
        // ahead of everything the tables logged.
        Engine::PlatformLog::Message("written while the tables are read");
        readBefore = Game::App::BalanceContent::LoadShipped();
        preloaded = Written(capture);
    }
    // Cleared before the first ASSERT: a failed one returns from the test at once and would leave
    // later tests reading a folder that is gone.
    Engine::ContentPath::ClearOverride();

    // Without a minimum, two empty logs would compare as equal and prove nothing.
    ASSERT_GE(atOnce.size(), 2u) << "the broken row is logged";
    std::vector<std::string> expected{"Log [] written while the tables are read"};
    expected.insert(expected.end(), atOnce.begin(), atOnce.end());
    EXPECT_EQ(preloaded, expected);
    // The tables are compared by number and by the sizes of two of them, not value by value.
    ASSERT_EQ(readBefore->tables.size(), readAtOnce->tables.size());
    const auto* shapesBefore = readBefore->Get<Game::Merge::ShapeInfo>();
    const auto* shapesAtOnce = readAtOnce->Get<Game::Merge::ShapeInfo>();
    ASSERT_TRUE(shapesBefore != nullptr && shapesAtOnce != nullptr);
    EXPECT_EQ(shapesBefore->Shapes().size(), shapesAtOnce->Shapes().size());
    EXPECT_EQ(readBefore->Get<Game::Balance::BattleWavesInfo>()->LocationWaves().size(),
              readAtOnce->Get<Game::Balance::BattleWavesInfo>()->LocationWaves().size());
}

TEST(ContentCheckTest, MissingFileIsReportedAndTheOtherTablesStillLoad) {
    ContentCopy copy;
    // The file is removed from the copy, so the source content stays whole.
    fs::remove(copy.root / "balance/shapes.tsv");
    ContentProblems problems;
    const auto balance = Game::App::BalanceContent::Load(copy.root, problems);
    EXPECT_TRUE(HasProblem(problems, "balance/shapes.tsv", 0, "")) << Describe(problems);
    // Waves are read from another file, so all five locations must still be there.
    EXPECT_EQ(balance->Get<Game::Balance::BattleWavesInfo>()->LocationWaves().size(), 5u);
}

} // namespace

namespace {

/// Every column of a shipped file, found from its header row.
struct ShippedColumn {
    std::string file;
    // Counted from 0, while the trace message of the test adds 1.
    std::size_t position = 0;
    std::string title;
    // Set for files whose cells are found by their place in the row; losing a column there cannot
    // be reported by its title.
    bool positional = false;
};

std::vector<ShippedColumn> ShippedColumns() {
    // A table that starts or stops being read by position has to be added here or taken out,
    // because the test expects a different report for each kind.
    const std::vector<std::string> positional = {"balance/shapes.tsv", "balance/shape_rewards.tsv",
                                                 "balance/start_layouts.tsv", "balance/buff_groups.tsv"};
    std::vector<ShippedColumn> columns;
    // Walking the folder means that a new balance table is covered without being listed here; the
    // localization and audio files lie outside it.
    for (const auto& entry : fs::directory_iterator(fs::path(TW_SOURCE_CONTENT_DIR) / "balance")) {
        const std::string file = "balance/" + entry.path().filename().string();
        std::ifstream in(entry.path());
        std::string header;
        std::getline(in, header);
        std::stringstream cells(header);
        std::string title;
        // An empty title between two tabs still counts, so `i` matches the place of the cell in
        // the rows below.
        for (std::size_t i = 0; std::getline(cells, title, '\t'); ++i) {
            columns.push_back(
                {file, i, title, std::find(positional.begin(), positional.end(), file) != positional.end()});
        }
    }
    return columns;
}

/// Removes the column at `position` from every row of the file.
void DropColumn(const fs::path& path, std::size_t position) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::string text;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::stringstream split(line);
        std::string cell;
        // Splitting this way yields no cell after a final tab: "a\tb\t" gives two cells, and the
        // row is written back without that tab.
        while (std::getline(split, cell, '\t')) {
            cells.push_back(cell);
        }
        // A short row may end before the column: with two cells and position 2 there is nothing to
        // remove, and the row stays.
        if (position < cells.size()) {
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(position));
        }
        for (std::size_t i = 0; i < cells.size(); ++i) {
            // The tab goes before every cell but the first, so no row gains one at its end.
            text += (i == 0 ? "" : "\t") + cells[i];
        }
        text += '\n';
    }
    // The file is read and written under the same path, so reading has to end before the stream
    // below truncates it.
    in.close();
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

TEST(ContentCheckColumnsTest, EveryDroppedColumnOfEveryShippedTableIsReported) {
    const std::vector<ShippedColumn> columns = ShippedColumns();
    // Makes sure that the folder was really read; with an empty list the loop would pass without
    // checking anything.
    ASSERT_GE(columns.size(), 100u);
    for (const ShippedColumn& column : columns) {
        SCOPED_TRACE(column.file + " without column " + std::to_string(column.position + 1) + " '" +
                     column.title + "'");
        // A new copy for each column, so exactly one is missing at a time.
        ContentCopy content;
        DropColumn(content.root / column.file, column.position);
        // Each column costs a full copy and a full check, so the time this test takes grows with
        // every column added.
        const ContentProblems problems = Game::App::ContentCheck::Run(content.root);
        if (column.positional) {
            // Read by position: the cells after it move, and the rows no longer add up.
            EXPECT_FALSE(problems.empty());
            continue;
        }
        // The header row is row 1; the column is named by its title.
        EXPECT_TRUE(HasProblem(problems, column.file, 1, column.title)) << Describe(problems);
    }
}

TEST(ContentCheckColumnsTest, AHugeCellIsQuotedShortInTheReport) {
    ContentCopy content;
    // 5 * 1024 * 1024 is 5242880, the number of characters the report must name in place of the
    // text.
    const std::string huge(5 * 1024 * 1024, 'Z');
    content.Replace("balance/waves.tsv", "Skeleton", huge);
    const ContentProblems problems = Game::App::ContentCheck::Run(content.root);
    ASSERT_FALSE(problems.empty());
    std::ostringstream out;
    Game::Balance::PrintProblems(out, problems);
    std::string line;
    std::istringstream lines(out.str());
    while (std::getline(lines, line)) {
        // The limit holds for each printed line, and a failure shows just the first 200 characters
        // to keep the test's own output short.
        EXPECT_LE(line.size(), 500u) << line.substr(0, 200);
    }
    // A short line alone could mean that the cell was left out; the count shows that it was quoted
    // and cut.
    EXPECT_NE(out.str().find("(5242880 characters)"), std::string::npos) << out.str().substr(0, 500);
}

// `text` becomes the whole settings file, and `reported` is a fragment that the message must
// contain, so the rest of the wording may change.
struct SettingsCase {
    const char* name;
    const char* text;
    const char* reported;
    friend void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }
};

class ContentCheckSettingsTest : public ::testing::TestWithParam<SettingsCase> {};

TEST_P(ContentCheckSettingsTest, AMalformedStorageSettingsFileIsReportedWithoutItsText) {
    const SettingsCase c = GetParam();
    ContentCopy content;
    // Overwrites the copied settings completely, leaving the case's text as the only content of
    // the file.
    std::ofstream(content.root / "settings/storage.json", std::ios::binary | std::ios::trunc) << c.text;
    const ContentProblems problems = Game::App::ContentCheck::Run(content.root);
    // Exactly one problem is allowed: a broken settings file must not cause further reports, and
    // the other content is intact.
    ASSERT_EQ(problems.size(), 1u) << Describe(problems);
    EXPECT_EQ(problems.front().file, "settings/storage.json");
    EXPECT_NE(problems.front().message.find(c.reported), std::string::npos) << problems.front().message;
    // The report may end up in logs or on a screen, so it must not quote the key, even when the
    // parser fails in the middle of it.
    EXPECT_EQ(Describe(problems).find("secret-key-text"), std::string::npos) << Describe(problems);
}

// The first two cases break the JSON itself: one ends inside a string, the other has a comma
// before the closing brace. The last two are valid JSON with settings that cannot be used.
INSTANTIATE_TEST_SUITE_P(
    Files, ContentCheckSettingsTest,
    ::testing::Values(
        SettingsCase{"KeyCutShort", R"({"version": 0, "securityKey": "secret-key-text)", "is not valid JSON"},
        SettingsCase{"TrailingComma", R"({"securityKey": "secret-key-text", "security": "Release",})",
                     "a syntax error at byte"},
        SettingsCase{"NoKeyForTheSecureForm", R"({"security": "Release"})", "needs a \"securityKey\""},
        SettingsCase{"UnknownForm", R"({"securityKey": "secret-key-text", "security": "Sometimes"})",
                     "\"security\" must be"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
