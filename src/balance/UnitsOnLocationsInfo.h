#pragma once

#include "balance/ColumnRemoteData.h"

#include <string>
#include <vector>

namespace Game::Balance {

/// Which unit kinds the player may field at each location, in row order.
class UnitsOnLocationsInfo : public ColumnRemoteData {
public:
    class LocationUnitsInfo {
    public:
        explicit LocationUnitsInfo(int location) : location(location) {}
        int Location() const { return location; }
        const std::vector<std::string>& Collections() const { return collections; }

    private:
        friend class UnitsOnLocationsInfo;

        int location = 0;
        std::vector<std::string> collections;
    };

    explicit UnitsOnLocationsInfo(std::string name = "UnitsOnLocationsInfo")
        : ColumnRemoteData(std::move(name)) {}

    const std::vector<LocationUnitsInfo>& LocationsInfo() const { return locationsInfo; }

    /// The first entry of that location; the last entry when none has it; nullptr for an empty table.
    const LocationUnitsInfo* GetLocationInfo(int location) const;

protected:
    void BeginParse() override { locationsInfo.clear(); }
    void ParseLine(const TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    std::vector<LocationUnitsInfo> locationsInfo;
};

} // namespace Game::Balance
