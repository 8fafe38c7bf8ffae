/*
 * Builds the one-line texts in which content problems are printed, keeping them readable even when
 * a damaged file supplies huge cells or messages.
 */
#include "balance/ContentProblem.h"

namespace Game::Balance {

namespace {

constexpr std::size_t quotedLimit = 60;
constexpr std::size_t messageLimit = 400;

std::string Cut(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return std::string(text);
    }
    std::size_t end = limit;
    // `text[end]` is the first byte to go: with a two-byte character at 59 and 60 the limit of 60
    // falls on its second byte, so `end` steps back to 59 and the whole character is dropped.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end; // never between the bytes of one UTF-8 character
    }
    return std::string(text.substr(0, end)) + "...";
}

} // namespace

std::string CellExcerpt(std::string_view text) {
    if (text.size() <= quotedLimit) {
        return std::string(text);
    }
    return Cut(text, quotedLimit) + " (" + std::to_string(text.size()) + " characters)";
}

std::string QuoteCell(std::string_view text) {
    if (text.size() <= quotedLimit) {
        return "'" + std::string(text) + "'";
    }
    return "'" + Cut(text, quotedLimit) + "' (" + std::to_string(text.size()) + " characters)";
}

std::string ToString(const ContentProblem& problem) {
    std::string text = problem.file;
    // Row 0 stands for the file as a whole, so no line number is printed.
    if (problem.row > 0) {
        text += ":" + std::to_string(problem.row);
    }
    text += ": ";
    if (!problem.column.empty()) {
        text += "column " + QuoteCell(problem.column) + ": ";
    }
    return text + Cut(problem.message, messageLimit);
}

void PrintProblems(std::ostream& out, const ContentProblems& problems) {
    for (const ContentProblem& problem : problems) {
        out << ToString(problem) << '\n';
    }
}

} // namespace Game::Balance
