#include "balance/ContentProblem.h"

namespace Game::Balance {

std::string ToString(const ContentProblem& problem) {
    std::string text = problem.file;
    if (problem.row > 0) {
        text += ":" + std::to_string(problem.row);
    }
    text += ": ";
    if (!problem.column.empty()) {
        text += "column '" + problem.column + "': ";
    }
    return text + problem.message;
}

void PrintProblems(std::ostream& out, const ContentProblems& problems) {
    for (const ContentProblem& problem : problems) {
        out << ToString(problem) << '\n';
    }
}

} // namespace Game::Balance
