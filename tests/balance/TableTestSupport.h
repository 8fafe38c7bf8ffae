#pragma once

#include "balance/ContentProblem.h"
#include "balance/RemoteData.h"

#include <string>

namespace BalanceTests {

/// Joins lines with line feeds and cells given with '|' into tab-separated text, so tables read well.
inline std::string Tsv(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        std::string row = line;
        for (char& c : row) {
            if (c == '|') {
                c = '\t';
            }
        }
        text += (text.empty() ? "" : "\n") + row;
    }
    return text;
}

/// Fills a table through the shipped-rows path and returns the problems it noted.
inline Game::Balance::ContentProblems Load(Game::Balance::RemoteData& table, const std::string& text) {
    Game::Balance::ContentProblems problems;
    table.LoadStoredRows(text, "test.tsv", &problems);
    return problems;
}

} // namespace BalanceTests
