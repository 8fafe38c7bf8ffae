/*
 * Turns rows of the reward table into weighted shape groups and finds them by id. A parse replaces
 * the earlier list, skipping the first row and rows whose cells do not form an id plus whole
 * triples. An unreadable triple costs only itself, so the rest of its row is still stored.
 */
#include "merge/WaveShapesRewardInfo.h"

#include "balance/ContentProblem.h"
#include "balance/NumberSyntax.h"
#include "logging/Log.h"

#include <algorithm>

namespace Game::Merge {

using Balance::NumberSyntax::TryParseBool;
using Balance::NumberSyntax::TryParseStrictDecimal;
using Logging::LogTag;

const ShapesRewardInfo* WaveShapesRewardInfo::TryGetRewardInfo(std::string_view id) const {
    const auto found = std::find_if(shapesRewardInfo.begin(), shapesRewardInfo.end(),
                                    [&](const ShapesRewardInfo& reward) { return reward.Id() == id; });
    return found != shapesRewardInfo.end() ? &*found : nullptr;
}

void WaveShapesRewardInfo::OnData(const Balance::TextTable& table) {
    // Without a row after the first, the previously parsed rewards stay.
    if (table.size() < 2) {
        return;
    }
    // Clearing invalidates pointers returned earlier by TryGetRewardInfo, so they must not be kept
    // across new data.
    shapesRewardInfo.clear();
    for (std::size_t i = 1; i < table.size(); ++i) {
        ParseLine(table[i], i);
    }
}

void WaveShapesRewardInfo::ParseLine(const Balance::TextRow& row, std::size_t rowIndex) {
    if (row.size() < 4) {
        Logging::Log::TraceError(LogTag::Balance,
                                 "Try parsing WaveShapesRewardInfo, but there are too few fields.");
        if (!(row.size() == 1 && row[0].empty())) {
            ReportProblem(rowIndex, "",
                          "too few cells: a reward needs an id and one shape, mirroring, weight triple");
        }
        return;
    }
    // Valid lengths are 4, 7, 10 and so on: 7 cells are the id and two triples, since (7 - 1) % 3
    // is 0.
    if ((row.size() - 1) % 3 != 0) {
        Logging::Log::TraceError(
            LogTag::Balance, "Try parsing WaveShapesRewardInfo, but the number of columns with cells must "
                             "be a multiple of 3, for shape, mirroring flag, and weight columns pair.");
        ReportProblem(rowIndex, "", "after the id the cells must come in shape, mirroring, weight triples");
        return;
    }
    std::vector<ShapesRewardInfo::Shape> shapes;
    for (std::size_t i = 1; i + 2 < row.size(); i += 3) {
        bool mirroring = false;
        float weight = 0;
        if (TryParseBool(row[i + 1], mirroring) && TryParseStrictDecimal(row[i + 2], weight)) {
            // The shape id is taken as written; it is not looked up in the shape table here.
            shapes.emplace_back(row[i], mirroring, weight);
        } else if (!Balance::NumberSyntax::TrimWhite(row[i]).empty()) {
            // An unreadable triple with a blank shape id counts as padding and is not reported.
            // The column counts from 1, so a triple starting at row[4] is reported as 5.
            ReportProblem(rowIndex, std::to_string(i + 1),
                          "shape " + Balance::QuoteCell(row[i]) +
                              " needs a True/False mirroring flag and a number weight");
        }
    }
    shapesRewardInfo.emplace_back(row[0], std::move(shapes));
}

} // namespace Game::Merge
