#pragma once

#include "balance/ColumnRemoteData.h"
#include "balance/KeyValueItem.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// One unit-limit level of a kind: how many units it allows and what buying it costs.
struct SpawnInfo {
    int Count = 0;
    std::vector<KeyValueItem> Price; ///< never empty
};

/// The unit-limit levels of one kind, in row order; the last level's Count is the kind's maximum.
struct CollectionSpawnInfo {
    std::string Collection;
    std::vector<SpawnInfo> SpawnInfos;
};

struct LocationUnitsSpawnInfo {
    int Location = 0;
    std::vector<CollectionSpawnInfo> CollectionSpawnInfos;
};

/// The unit-limit levels of every unit kind per location, with their prices. The price of Count 1 opens
/// the kind. Blank Location and Collection cells continue the group of the row above.
class BattleUnitsSpawnCountInfo : public ColumnRemoteData {
public:
    explicit BattleUnitsSpawnCountInfo(std::string name = "BattleUnitsSpawnCountInfo")
        : ColumnRemoteData(std::move(name)) {}

    const std::vector<LocationUnitsSpawnInfo>& LocationUnitsSpawnInfos() const {
        return locationUnitsSpawnInfos;
    }

    /// The Count of the kind's last level; false with 0 when the location, the kind (exact letter case)
    /// or any level is missing.
    bool TryGetUnitMaxCount(int location, std::string_view collection, int& maxCount) const;
    /// The price of the kind's first level with that Count; false with an empty list when there is none.
    bool TryGetPrice(int location, std::string_view collection, int count,
                     std::vector<KeyValueItem>& price) const;

protected:
    void BeginParse() override { locationUnitsSpawnInfos.clear(); }
    void ParseLine(const TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    const CollectionSpawnInfo* FindCollection(int location, std::string_view collection) const;

    std::vector<LocationUnitsSpawnInfo> locationUnitsSpawnInfos;
};

} // namespace Game::Balance
