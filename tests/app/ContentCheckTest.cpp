#include "app/ContentCheck.h"

#include "app/BalanceContent.h"
#include "balance/BattleWavesInfo.h"
#include "merge/ShapeInfo.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using Game::Balance::ContentProblem;
using Game::Balance::ContentProblems;

std::string Describe(const ContentProblems& problems) {
    std::ostringstream out;
    Game::Balance::PrintProblems(out, problems);
    return out.str();
}

/// A copy of the shipped content in a fresh temporary folder, removed afterwards.
class ContentCopy {
public:
    ContentCopy() {
        std::random_device seed;
        root = fs::temp_directory_path() / ("tilewarden-content-" + std::to_string(seed()));
        fs::copy(TW_SOURCE_CONTENT_DIR, root, fs::copy_options::recursive);
    }
    ~ContentCopy() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    /// Replaces the first occurrence of `from` in the file by `to`; fails the test when it is not there.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(root / file, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from << " not in " << file;
        text.replace(at, from.size(), to);
        std::ofstream(root / file, std::ios::binary | std::ios::trunc) << text;
    }

    fs::path root;
};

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
    ASSERT_EQ(waves->LocationWaves().size(), 5u);
    for (const auto& location : waves->LocationWaves()) {
        EXPECT_GE(location.Waves().size(), 5u);
        EXPECT_LE(location.Waves().size(), 8u);
    }
    const auto* shapes = balance->Get<Game::Merge::ShapeInfo>();
    ASSERT_NE(shapes, nullptr);
    EXPECT_EQ(shapes->GetShape("tile_square").CellsCount(), 4);
}

struct BrokenCase {
    const char* name;
    const char* file;
    const char* from;
    const char* to;
    int row;
    const char* column;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class ContentCheckBrokenTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBrokenTest, ReportsFileRowAndColumn) {
    const BrokenCase& c = GetParam();
    ContentCopy copy;
    copy.Replace(c.file, c.from, c.to);
    int code = 0;
    std::ostringstream out;
    code = Game::App::ContentCheck::RunAndPrint(copy.root, out);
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
        BrokenCase{"SoundRecipeOutOfRange", "audio/merge.json", "\"volume\": 0.52", "\"volume\": 5", 0, ""},
        BrokenCase{"SoundTheGamePlaysWithoutRecipe", "audio/spawn.json", "\"name\": \"spawn\"",
                   "\"name\": \"spawn_old\"", 0, ""}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

TEST(ContentCheckTest, MissingFileIsReportedAndTheOtherTablesStillLoad) {
    ContentCopy copy;
    fs::remove(copy.root / "balance/shapes.tsv");
    ContentProblems problems;
    const auto balance = Game::App::BalanceContent::Load(copy.root, problems);
    EXPECT_TRUE(HasProblem(problems, "balance/shapes.tsv", 0, "")) << Describe(problems);
    EXPECT_EQ(balance->Get<Game::Balance::BattleWavesInfo>()->LocationWaves().size(), 5u);
}

} // namespace
