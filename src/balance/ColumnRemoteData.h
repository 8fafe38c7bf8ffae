#pragma once

#include "balance/RemoteData.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// A downloadable table whose first row names the columns. Cells are read by column title (trimmed,
/// letter case ignored), so designers may reorder, insert or drop columns freely. Subclasses keep their
/// rows: BeginParse clears them, ParseLine reads one data row.
class ColumnRemoteData : public RemoteData {
public:
    using RemoteData::RemoteData;

    /// Column title (trimmed, lower case) to position; absent until the first parse.
    const std::optional<std::map<std::string, std::size_t>>& Headers() const { return headers; }

protected:
    using RemoteData::OnData;
    /// Plain text is read as tab-separated.
    void OnData(const std::string& data) override;
    /// Fewer than two rows leave the table as it was; otherwise headers from row 0 and every later row.
    void OnData(const TextTable& table) override;

    virtual void BeginParse() = 0;
    virtual void ParseLine(const TextRow& columns) = 0;
    /// The titles of every column the table reads. A shipped file whose header row lacks one is reported
    /// (file, header row, title): without it every row reads that cell as empty.
    virtual std::vector<std::string> ExpectedColumns() const = 0;

    bool TryGetColumnStringValue(std::string_view id, const TextRow& row, std::string& value) const;
    bool TryGetColumnIntValue(std::string_view id, const TextRow& row, int& value) const;
    bool TryGetColumnLongValue(std::string_view id, const TextRow& row, std::int64_t& value) const;
    bool TryGetColumnFloatValue(std::string_view id, const TextRow& row, float& value) const;
    bool TryGetColumnDoubleValue(std::string_view id, const TextRow& row, double& value) const;
    bool TryGetColumnBoolValue(std::string_view id, const TextRow& row, bool& value) const;

    /// The strict standard conversion: int and long take digits with an optional leading sign, float and
    /// double a decimal number with '.', ',' groups and an exponent, bool "True"/"False", string anything.
    template <class T>
    bool TryGetColumnValue(std::string_view id, const TextRow& row, T& value) const {
        value = T{};
        std::string text;
        if (!TryGetColumnStringValue(id, row, text)) {
            return false;
        }
        return ConvertStrict(text, value);
    }

    /// The row being parsed, 0-based in the grid (the header is row 0).
    std::size_t CurrentRow() const { return currentRow; }
    /// Notes a problem with a cell of the row being parsed (only while shipped rows are loaded).
    void ReportCellProblem(std::string_view id, std::string message) const;
    /// Notes a non-empty cell that a reader could not convert; empty cells and missing columns are fine.
    void ReportUnreadable(std::string_view id, const TextRow& row, std::string_view expected) const;
    /// A row of nothing but empty cells (the line after a trailing line feed, a spacer line).
    static bool IsBlankRow(const TextRow& row);

private:
    static bool ConvertStrict(const std::string& text, int& value);
    static bool ConvertStrict(const std::string& text, std::int64_t& value);
    static bool ConvertStrict(const std::string& text, float& value);
    static bool ConvertStrict(const std::string& text, double& value);
    static bool ConvertStrict(const std::string& text, bool& value);
    static bool ConvertStrict(const std::string& text, std::string& value);

    void ParseHeaders(const TextRow& headerRow);
    void ReportMissingColumns() const;

    std::optional<std::map<std::string, std::size_t>> headers;
    std::size_t currentRow = 0;
};

} // namespace Game::Balance
