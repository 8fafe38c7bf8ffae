#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// One line of a table as split: the cells in order, empty cells kept.
using TextRow = std::vector<std::string>;
/// A whole table as split: one row per line, in text order, the header line first.
using TextTable = std::vector<TextRow>;

/// Splits separated text into rows and cells: the text is cut at every line feed, each line loses blanks
/// and carriage returns at both ends, then it is cut at every `separator`, keeping empty cells. Quotation
/// marks have no meaning: a separator inside quotes still splits, and the quotes stay in the cell.
/// A text ending with a line feed gives a last row of one empty cell.
TextTable SplitTextTable(std::string_view text, char separator);

} // namespace Game::Balance
