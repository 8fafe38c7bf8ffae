#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// One thing wrong in a shipped content file: which file, which line (1-based, the header is line 1),
/// which column (its title, or its 1-based position for tables read by position; empty for a whole row
/// or file) and what is wrong.
struct ContentProblem {
    std::string file;
    int row = 0;
    std::string column;
    std::string message;

    friend bool operator==(const ContentProblem&, const ContentProblem&) = default;
};

using ContentProblems = std::vector<ContentProblem>;

/// A cell's text as a message quotes it: in single quotes, cut to a readable length (a damaged file can hold
/// a cell of megabytes), with its length when cut.
std::string QuoteCell(std::string_view text);
/// The same without the quotes.
std::string CellExcerpt(std::string_view text);

/// "file:row: column 'Level': message", the form printed for designers. Overlong messages are cut.
std::string ToString(const ContentProblem& problem);
void PrintProblems(std::ostream& out, const ContentProblems& problems);

} // namespace Game::Balance
