#pragma once

#include "balance/RemoteData.h"
#include "buffs/BuffsRewardInfo.h"
#include "buffs/EntityBuffType.h"

#include <string_view>
#include <vector>

namespace Game::Buffs {

class BuffsInfo;

/// The buff group table, read by position: group id, then (buff kind name, weight) pairs.
class WaveBuffsRewardInfo : public Balance::RemoteData {
public:
    explicit WaveBuffsRewardInfo(std::string name = "WaveBuffsRewardInfo") : RemoteData(std::move(name)) {}

    const std::vector<BuffsRewardInfo>& BuffsRewards() const { return buffsRewardInfo; }

    /// The first group with that id (exact letter case), or nullptr.
    const BuffsRewardInfo* TryGetRewardInfo(std::string_view id) const;

    /// The weighted draw: `roll` is a uniform random number in [0, 1] (both ends included), scaled to the
    /// group's total weight; the first pair whose running weight sum exceeds it wins and gives
    /// `buffs.GetBuff(name).Type()`. None for an unknown or empty group and when no pair wins.
    EntityBuffType DrawBuffType(std::string_view groupId, const BuffsInfo& buffs, float roll) const;
    /// The same with a roll of the engine's shared random generator.
    EntityBuffType DrawBuffType(std::string_view groupId, const BuffsInfo& buffs) const;

protected:
    using RemoteData::OnData;
    void OnData(const Balance::TextTable& table) override;

private:
    void ParseLine(const Balance::TextRow& row, std::size_t rowIndex);

    std::vector<BuffsRewardInfo> buffsRewardInfo;
};

} // namespace Game::Buffs
