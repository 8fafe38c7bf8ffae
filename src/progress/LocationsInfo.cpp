/*
 * Turns table rows into location entries, kept in row order, and finds one by id with a linear
 * search.
 */
#include "progress/LocationsInfo.h"

#include <algorithm>

namespace Game::Progress {

bool LocationsInfo::TryGetLocationInfo(int id, LocationInfo& locationInfo) const {
    const auto found = std::find_if(locations.begin(), locations.end(),
                                    [&](const LocationInfo& info) { return info.id == id; });
    // On a miss the caller's object stays untouched.
    if (found == locations.end()) {
        return false;
    }
    locationInfo = *found;
    return true;
}

void LocationsInfo::ParseLine(const Balance::TextRow& columns) {
    if (IsBlankRow(columns)) {
        return;
    }
    LocationInfo info;
    // The id is the one column a row cannot do without.
    if (!TryGetColumnIntValue("id", columns, info.id)) {
        ReportCellProblem("id", "a location number is needed; the row is skipped");
        return;
    }
    TryGetColumnStringValue("name", columns, info.name);
    TryGetColumnStringValue("icon", columns, info.icon);
    // Reported only: the entry is still added, unlike one without an id.
    if (info.name.empty()) {
        ReportCellProblem("name", "the location has no name");
    }
    locations.push_back(std::move(info));
}

std::vector<std::string> LocationsInfo::ExpectedColumns() const {
    return {"id", "name", "icon"};
}

} // namespace Game::Progress
