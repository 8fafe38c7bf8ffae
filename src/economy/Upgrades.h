/*
 * Holds the global upgrades in row order: a new parse empties the list, then each accepted row
 * appends one entry that can be looked up by id.
 */
#pragma once

#include "balance/ColumnRemoteData.h"
#include "economy/UpgradeInfo.h"

#include <string>
#include <vector>

namespace Game::Economy {

/// The global upgrade table, in track order (sorted by required level).
class Upgrades : public Balance::ColumnRemoteData {
public:
    explicit Upgrades(std::string name = "Upgrades") : ColumnRemoteData(std::move(name)) {}

    const std::vector<UpgradeInfo>& All() const { return upgrades; }
    const UpgradeInfo* Find(int id) const;

protected:
    void BeginParse() override { upgrades.clear(); }
    void ParseLine(const Balance::TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    float ReadPercentage(std::string_view id, const Balance::TextRow& row) const;

    // Find returns pointers into this vector, so a new parse makes them invalid.
    std::vector<UpgradeInfo> upgrades;
};

} // namespace Game::Economy
