#pragma once

#include "balance/ColumnRemoteData.h"
#include "buffs/BuffSpriteInfo.h"
#include "buffs/BuffValueInfo.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Buffs {

/// The buff table: per buff kind its description and four numbers ("Type", "Desc", "Value 1".."Value 4").
class BuffsInfo : public Balance::ColumnRemoteData {
public:
    explicit BuffsInfo(std::string name = "BuffsInfo") : ColumnRemoteData(std::move(name)) {}

    const std::vector<BuffValueInfo>& Buffs() const { return buffsValue; }
    /// Type None, empty description, four zeros.
    const BuffValueInfo& EmptyBuff() const { return emptyBuff; }

    /// The first row of the kind named by `id` (standard parse; an unparsable id counts as None);
    /// EmptyBuff when there is none. Never null.
    const BuffValueInfo& GetBuff(std::string_view id) const;
    const BuffValueInfo& GetBuff(EntityBuffType type) const;

    void FetchBalance() { FetchData(); }

    /// Designer-set pictures; a parse does not touch them.
    std::vector<BuffSpriteInfo> buffsSprite;
    /// The full-colour picture of the first entry of that kind; nothing without an entry.
    std::optional<std::string> GetBuffSprite(EntityBuffType type) const;
    /// The single-colour picture of that entry.
    std::optional<std::string> GetBuffSpriteMonochrome(EntityBuffType type) const;

protected:
    void BeginParse() override { buffsValue.clear(); }
    void ParseLine(const Balance::TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    std::vector<BuffValueInfo> buffsValue;
    BuffValueInfo emptyBuff;
};

} // namespace Game::Buffs
