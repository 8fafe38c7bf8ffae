#pragma once

#include "balance/BattleEntityInfo.h"
#include "balance/ColumnRemoteData.h"
#include "balance/EntityType.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Balance {

/// The entity table: one row per kind and level, in table order. Lookups scan the list.
class BattleEntitiesInfo : public ColumnRemoteData {
public:
    explicit BattleEntitiesInfo(std::string name = "BattleEntitiesInfo")
        : ColumnRemoteData(std::move(name)) {}

    const std::vector<BattleEntityInfo>& Infos() const { return infos; }

    /// The first row whose kind equals `type` ignoring letter case and whose level equals `level`.
    const BattleEntityInfo* TryGetBattleEntityInfo(std::string_view type, int level) const;
    const BattleEntityInfo* TryGetBattleEntityInfo(EntityType type, int level) const {
        return TryGetBattleEntityInfo(ToString(type), level);
    }

protected:
    void BeginParse() override { infos.clear(); }
    void ParseLine(const TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    float ReadFloat(std::string_view id, const TextRow& row) const;
    std::vector<KeyValueItem> ReadResources(std::string_view id, const TextRow& row) const;
    template <class E>
    E ReadEnum(std::string_view id, const TextRow& row, std::span<const EnumName<E>> names) const;

    std::vector<BattleEntityInfo> infos;
};

} // namespace Game::Balance
