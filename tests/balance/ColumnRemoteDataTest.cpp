/*
 * Checks how a grid of text becomes addressable columns, and how a balance container picks a table
 * by type. OnData maps header cells to column indexes, calls BeginParse and then ParseLine for the
 * data rows; the readers later take a title and a stored row and convert the cell. RowsTable makes
 * the protected readers callable and keeps the rows, so tests can feed a grid and then read single
 * cells.
 */
#include "balance/ColumnRemoteData.h"

#include "TableTestSupport.h"
#include "balance/BalanceContainer.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using Game::Balance::TextRow;
using Game::Balance::TextTable;

/// Keeps every data row and exposes the readers.
class RowsTable : public Game::Balance::ColumnRemoteData {
public:
    explicit RowsTable(std::string name = "RowsTable") : ColumnRemoteData(std::move(name)) {}

    std::vector<TextRow> rows;
    // Counts parses that really began; a grid with too few rows leaves both this and rows
    // unchanged.
    int beginCount = 0;

    using ColumnRemoteData::OnData;
    using ColumnRemoteData::TryGetColumnBoolValue;
    using ColumnRemoteData::TryGetColumnFloatValue;
    using ColumnRemoteData::TryGetColumnIntValue;
    using ColumnRemoteData::TryGetColumnLongValue;
    using ColumnRemoteData::TryGetColumnStringValue;
    using ColumnRemoteData::TryGetColumnValue;

protected:
    void BeginParse() override {
        rows.clear();
        ++beginCount;
    }
    void ParseLine(const TextRow& columns) override { rows.push_back(columns); }
    std::vector<std::string> ExpectedColumns() const override { return {}; }
};

// Adds nothing to its base; it lets the container tests ask for a base type and for a subclass of
// it.
class OtherTable : public RowsTable {
public:
    using RowsTable::RowsTable;
};

TEST(ColumnRemoteDataTest, HeadersAreTrimmedLowerCasedAndTheFirstDuplicateWins) {
    TestSupport::LogCapture log;
    RowsTable table;
    // Cells 0 and 1 both become 'attack rate', so index 0 stays and an error is logged; cell 2 is
    // empty and gets no entry, leaving two headers.
    table.OnData(TextTable{{" Attack Rate", "attack rate", "", "Level"}, {"1", "2", "3", "4"}});

    ASSERT_TRUE(table.Headers().has_value());
    EXPECT_EQ(table.Headers()->at("attack rate"), 0u);
    EXPECT_EQ(table.Headers()->at("level"), 3u) << "an empty header cell must not shift later columns";
    EXPECT_EQ(table.Headers()->size(), 2u);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Duplicated column attack rate in RowsTable"));

    std::string value;
    EXPECT_TRUE(table.TryGetColumnStringValue("ATTACK RATE", table.rows[0], value));
    EXPECT_EQ(value, "1");
    EXPECT_FALSE(table.TryGetColumnStringValue(" attack rate", table.rows[0], value))
        << "the asked title is lower-cased but not trimmed";
}

TEST(ColumnRemoteDataTest, ShortRowsAndMissingColumnsReadAsAbsent) {
    RowsTable table;
    table.OnData(TextTable{{"A", "B", "C"}, {"1"}});
    // The start values 7 and true show that a failed read writes 0 or false into the output
    // instead of leaving it alone.
    int number = 7;
    EXPECT_TRUE(table.TryGetColumnIntValue("a", table.rows[0], number));
    EXPECT_EQ(number, 1);
    EXPECT_FALSE(table.TryGetColumnIntValue("c", table.rows[0], number));
    EXPECT_EQ(number, 0);
    EXPECT_FALSE(table.TryGetColumnIntValue("missing", table.rows[0], number));
    bool flag = true;
    EXPECT_FALSE(table.TryGetColumnBoolValue("b", table.rows[0], flag));
    EXPECT_FALSE(flag);
}

TEST(ColumnRemoteDataTest, IntegerReaderIsPermissiveAndTheGenericReaderStrict) {
    RowsTable table;
    table.OnData(TextTable{{"Level", "Weight", "Flag", "Blank"}, {"3.0", "1,5", " true ", ""}});
    const TextRow& row = table.rows[0];

    int level = 0;
    EXPECT_TRUE(table.TryGetColumnIntValue("Level", row, level));
    EXPECT_EQ(level, 3);
    // The same cell '3.0' passes the permissive reader as 3 but fails the generic one, and the
    // failure also resets level to 0.
    EXPECT_FALSE(table.TryGetColumnValue("Level", row, level));
    EXPECT_EQ(level, 0);

    float weight = 0;
    EXPECT_TRUE(table.TryGetColumnFloatValue("Weight", row, weight));
    EXPECT_FLOAT_EQ(weight, 15.0f) << "',' is a group separator";
    EXPECT_TRUE(table.TryGetColumnValue("Weight", row, weight));
    EXPECT_FLOAT_EQ(weight, 15.0f);

    std::int64_t big = 0;
    EXPECT_TRUE(table.TryGetColumnLongValue("Level", row, big));
    EXPECT_EQ(big, 3);

    bool flag = false;
    EXPECT_TRUE(table.TryGetColumnBoolValue("Flag", row, flag));
    EXPECT_TRUE(flag);
    EXPECT_TRUE(table.TryGetColumnValue("Flag", row, flag));

    int blank = 5;
    EXPECT_FALSE(table.TryGetColumnValue("Blank", row, blank)) << "an empty cell fails the conversion";
    std::string text = "x";
    EXPECT_TRUE(table.TryGetColumnValue("Blank", row, text));
    EXPECT_EQ(text, "");
}

TEST(ColumnRemoteDataTest, GridsOfFewerThanTwoRowsKeepTheRows) {
    RowsTable table;
    table.OnData(TextTable{{"A"}, {"1"}});
    // Neither a header alone nor an empty grid reaches BeginParse, so the row from the first call
    // survives.
    table.OnData(TextTable{{"A"}});
    table.OnData(TextTable{});
    EXPECT_EQ(table.beginCount, 1);
    ASSERT_EQ(table.rows.size(), 1u);
}

TEST(ColumnRemoteDataTest, PlainTextIsSplitAtTabsAndATrailingLineFeedGivesOneEmptyCell) {
    RowsTable table;
    // The text ends in a line feed, so an empty line follows the last data line and arrives as a
    // row with one empty cell. The blanks around 1 and 2 are trimmed away.
    table.OnData(std::string("A\tB\r\n 1\t2 \n"));
    ASSERT_EQ(table.rows.size(), 2u);
    EXPECT_EQ(table.rows[0], (TextRow{"1", "2"}));
    EXPECT_EQ(table.rows[1], (TextRow{""}));
}

TEST(BalanceContainerTest, GetReturnsTheFirstMatchAndSkipsEmptyEntries) {
    Game::Balance::BalanceContainer container;
    auto first = std::make_shared<OtherTable>("first");
    auto second = std::make_shared<RowsTable>("second");
    container.tables = {nullptr, first, second};
    EXPECT_EQ(container.Get<RowsTable>(), first.get()) << "a subclass matches too";
    EXPECT_EQ(container.Get<OtherTable>(), first.get());
    // With the order swapped the other table is returned, so position decides, not how closely the
    // type matches.
    container.tables = {second, first};
    EXPECT_EQ(container.Get<RowsTable>(), second.get());
    EXPECT_EQ(container.Get<Game::Balance::BalanceContainer>(), nullptr);
}

} // namespace
