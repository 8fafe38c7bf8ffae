#pragma once

#include "balance/BattleEntityDescriptor.h"
#include "balance/ColumnRemoteData.h"
#include "balance/KeyValueItem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Game::Balance {

/// The wave table: per location, its waves in order of first appearance, each with the enemies it sends,
/// its rewards and the tile rewards offered after it. A blank Location or Wave cell continues the group of
/// the row above.
class BattleWavesInfo : public ColumnRemoteData {
public:
    using ResourceList = std::vector<KeyValueItem>;

    class BattleWaveEntityInfo {
    public:
        BattleWaveEntityInfo(BattleEntityDescriptor id, int count) : id(std::move(id)), count(count) {}
        const BattleEntityDescriptor& Id() const { return id; }
        int Count() const { return count; }

    private:
        BattleEntityDescriptor id;
        int count = 0;
    };

    class WaveRewardInfo {
    public:
        WaveRewardInfo(std::string shapeRewardId, std::string buffRewardId)
            : shapeRewardId(std::move(shapeRewardId)), buffRewardId(std::move(buffRewardId)) {}
        /// Key of a shape reward group; empty for none.
        const std::string& ShapeRewardId() const { return shapeRewardId; }
        /// Key of a buff reward group; empty for none.
        const std::string& BuffRewardId() const { return buffRewardId; }

    private:
        std::string shapeRewardId;
        std::string buffRewardId;
    };

    class BattleWaveInfo {
    public:
        explicit BattleWaveInfo(std::int64_t index) : index(index) {}
        /// The "Wave" value that grouped the rows; the battle finds waves by position.
        std::int64_t Index() const { return index; }
        const ResourceList& Reward() const { return reward; }
        const ResourceList& SpecialReward() const { return specialReward; }
        const std::vector<BattleWaveEntityInfo>& Entities() const { return entities; }
        /// Three per row of the wave; the reward choice uses the first three.
        const std::vector<WaveRewardInfo>& WaveRewards() const { return waveRewards; }

        void SetRewards(ResourceList list) { reward = std::move(list); }
        void SetSpecialRewards(ResourceList list) { specialReward = std::move(list); }

    private:
        friend class BattleWavesInfo;

        std::int64_t index = 0;
        ResourceList reward;
        ResourceList specialReward;
        std::vector<BattleWaveEntityInfo> entities;
        std::vector<WaveRewardInfo> waveRewards;
    };

    class BattleLocationWavesInfo {
    public:
        explicit BattleLocationWavesInfo(int location) : location(location) {}
        int Location() const { return location; }
        const std::vector<BattleWaveInfo>& Waves() const { return waves; }

    private:
        friend class BattleWavesInfo;

        int location = 0;
        std::vector<BattleWaveInfo> waves;
    };

    static constexpr int RewardsPerRow = 3;

    explicit BattleWavesInfo(std::string name = "BattleWavesInfo") : ColumnRemoteData(std::move(name)) {}

    const std::vector<BattleLocationWavesInfo>& LocationWaves() const { return locationWaves; }

protected:
    void BeginParse() override { locationWaves.clear(); }
    void ParseLine(const TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    BattleLocationWavesInfo* ResolveLocation(const TextRow& columns);
    BattleWaveInfo* ResolveWave(BattleLocationWavesInfo& location, const TextRow& columns);
    bool TryReadResources(std::string_view id, const TextRow& row, ResourceList& list) const;

    std::vector<BattleLocationWavesInfo> locationWaves;
};

} // namespace Game::Balance
