#pragma once

#include "balance/RemoteData.h"
#include "merge/ShapesRewardInfo.h"

#include <string_view>
#include <vector>

namespace Game::Merge {

/// The shape reward table, read by position: reward id, then (shape id, mirroring flag, weight) triples.
class WaveShapesRewardInfo : public Balance::RemoteData {
public:
    explicit WaveShapesRewardInfo(std::string name = "WaveShapesRewardInfo") : RemoteData(std::move(name)) {}

    const std::vector<ShapesRewardInfo>& ShapesRewards() const { return shapesRewardInfo; }

    /// The first reward with that id (exact letter case), or nullptr.
    const ShapesRewardInfo* TryGetRewardInfo(std::string_view id) const;

protected:
    using RemoteData::OnData;
    void OnData(const Balance::TextTable& table) override;

private:
    void ParseLine(const Balance::TextRow& row, std::size_t rowIndex);

    std::vector<ShapesRewardInfo> shapesRewardInfo;
};

} // namespace Game::Merge
