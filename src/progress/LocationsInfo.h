#pragma once

#include "balance/ColumnRemoteData.h"

#include <string>
#include <vector>

namespace Game::Progress {

/// One location as the menu shows it.
struct LocationInfo {
    int id = 0;
    std::string icon; ///< name of the location's picture
    std::string name; ///< the key of the location's name in the translation tables
};

/// The locations' names and pictures for the menu, in order. Read like the balance tables, from the
/// columns "id", "name" and "icon".
class LocationsInfo : public Balance::ColumnRemoteData {
public:
    explicit LocationsInfo(std::string name = "LocationsInfo") : ColumnRemoteData(std::move(name)) {}

    const std::vector<LocationInfo>& Locations() const { return locations; }
    /// The first entry with that id; false when there is none.
    bool TryGetLocationInfo(int id, LocationInfo& locationInfo) const;

protected:
    void BeginParse() override { locations.clear(); }
    void ParseLine(const Balance::TextRow& columns) override;
    std::vector<std::string> ExpectedColumns() const override;

private:
    std::vector<LocationInfo> locations;
};

} // namespace Game::Progress
