#pragma once

#include "balance/ColumnRemoteData.h"
#include "economy/StatUpgrade.h"
#include "economy/UpgradeType.h"

#include <string>
#include <vector>

namespace Game::Economy {

/// The unit upgrade table: per upgrade line its levels, level 0 first. Every data row adds one level to
/// each line whose price and value cells it has.
class UnitStatUpgradesInfo : public Balance::ColumnRemoteData {
public:
    class StatUpgradeInfo {
    public:
        explicit StatUpgradeInfo(UpgradeType type) : type(type) {}
        UpgradeType Type() const { return type; }
        const std::vector<StatUpgrade>& Upgrades() const { return upgrades; }

    private:
        friend class UnitStatUpgradesInfo;

        UpgradeType type = UpgradeType::None;
        std::vector<StatUpgrade> upgrades;
    };

    explicit UnitStatUpgradesInfo(std::string name = "UnitStatUpgradesInfo")
        : ColumnRemoteData(std::move(name)) {}

    const std::vector<StatUpgradeInfo>& UpgradeInfos() const { return upgradeInfos; }

    /// The levels of that line. A line without an entry gets an empty one, so the call always succeeds.
    bool TryGetStateUpgradesInfo(UpgradeType type, std::vector<StatUpgrade>& upgrades);
    /// The levels of that line, or nullptr; changes nothing.
    const std::vector<StatUpgrade>* FindUpgrades(UpgradeType type) const;

protected:
    void BeginParse() override;
    void ParseLine(const Balance::TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    StatUpgradeInfo& Line(UpgradeType type);

    std::vector<StatUpgradeInfo> upgradeInfos;
};

} // namespace Game::Economy
