/*
 * Loads weighted buff groups from a table and draws one kind from a group. Loading replaces the
 * stored groups, keeping rows whose cells form an id followed by pairs. A draw finds the group,
 * scales the roll to its total weight and resolves the winning name through the buff table, so a
 * name without a row there yields the empty buff's kind.
 */
#include "buffs/WaveBuffsRewardInfo.h"

#include "balance/ContentProblem.h"
#include "balance/NumberSyntax.h"
#include "buffs/BuffsInfo.h"
#include "engine/core/Random.h"
#include "logging/Log.h"

#include <algorithm>

namespace Game::Buffs {

using Logging::LogTag;

const BuffsRewardInfo* WaveBuffsRewardInfo::TryGetRewardInfo(std::string_view id) const {
    const auto found = std::find_if(buffsRewardInfo.begin(), buffsRewardInfo.end(),
                                    [&](const BuffsRewardInfo& group) { return group.Id() == id; });
    return found != buffsRewardInfo.end() ? &*found : nullptr;
}

EntityBuffType WaveBuffsRewardInfo::DrawBuffType(std::string_view groupId, const BuffsInfo& buffs,
                                                 float roll) const {
    const BuffsRewardInfo* group = TryGetRewardInfo(groupId);
    if (group == nullptr || group->Buffs().empty()) {
        return buffs.EmptyBuff().Type();
    }
    float total = 0;
    for (const BuffsRewardInfo::Buff& buff : group->Buffs()) {
        total += buff.Weight();
    }
    // With weights 1 and 3 the total is 4: a roll of 0.5 gives r = 2, which passes the first sum 1
    // and falls under the second sum 4, so the second pair wins. A roll of 1 gives r = 4, which is
    // under no sum and ends in the empty result.
    const float r = roll * total;
    float sum = 0;
    for (const BuffsRewardInfo::Buff& buff : group->Buffs()) {
        sum += buff.Weight();
        if (r < sum) {
            return buffs.GetBuff(buff.Id()).Type();
        }
    }
    return buffs.EmptyBuff().Type();
}

EntityBuffType WaveBuffsRewardInfo::DrawBuffType(std::string_view groupId, const BuffsInfo& buffs) const {
    return DrawBuffType(groupId, buffs, Engine::Random::Range(0.0f, 1.0f));
}

void WaveBuffsRewardInfo::OnData(const Balance::TextTable& table) {
    // A table without rows below the heading returns before the clear, so earlier groups stay in
    // place.
    if (table.size() < 2) {
        return;
    }
    buffsRewardInfo.clear();
    for (std::size_t i = 1; i < table.size(); ++i) {
        ParseLine(table[i], i);
    }
}

void WaveBuffsRewardInfo::ParseLine(const Balance::TextRow& row, std::size_t rowIndex) {
    if (row.size() < 3) {
        Logging::Log::TraceError(LogTag::Balance,
                                 "Try parsing WaveBuffsRewardInfo, but there are too few fields.");
        if (!(row.size() == 1 && row[0].empty())) {
            ReportProblem(rowIndex, "", "too few cells: a group needs an id and one buff, weight pair");
        }
        return;
    }
    // An id plus whole pairs is always an odd count, for example 5 cells for two pairs.
    if (row.size() % 2 == 0) {
        Logging::Log::TraceError(
            LogTag::Balance, "Try parsing WaveBuffsRewardInfo, but the number of columns with cells must be "
                             "a multiple of 2, for buff and weight columns pair.");
        ReportProblem(rowIndex, "",
                      "the row has an even number of cells; it needs an id and buff, weight pairs");
        return;
    }
    std::vector<BuffsRewardInfo::Buff> buffs;
    for (std::size_t i = 1; i + 1 < row.size(); i += 2) {
        float weight = 0;
        if (Balance::NumberSyntax::TryParseStrictDecimal(row[i + 1], weight)) {
            buffs.emplace_back(row[i], weight);
        } else if (!Balance::NumberSyntax::TrimWhite(row[i]).empty()) {
            // The position counts from 1 and points at the weight: for i = 1 that is row[2], the
            // third cell. Pairs with a blank name and no valid weight are skipped silently.
            ReportProblem(rowIndex, std::to_string(i + 2),
                          "buff " + Balance::QuoteCell(row[i]) + " needs a number weight");
        }
    }
    // A group is stored even if every pair was dropped; drawing from it gives the empty buff's
    // kind.
    buffsRewardInfo.emplace_back(row[0], std::move(buffs));
}

} // namespace Game::Buffs
