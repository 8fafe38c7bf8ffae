/*
 * Groups table rows by location number, with the entries kept in order of first appearance.
 * ParseLine finds or adds the entry a row belongs to, then appends the row's collection to it;
 * GetLocationInfo searches the finished list.
 */
#include "balance/UnitsOnLocationsInfo.h"

#include <algorithm>

namespace Game::Balance {

const UnitsOnLocationsInfo::LocationUnitsInfo* UnitsOnLocationsInfo::GetLocationInfo(int location) const {
    if (locationsInfo.empty()) {
        return nullptr;
    }
    const auto found = std::find_if(locationsInfo.begin(), locationsInfo.end(),
                                    [&](const LocationUnitsInfo& info) { return info.location == location; });
    // The fallback is the last entry in row order, not the highest number: with entries 1, 3, 2,
    // location 7 gets the entry of 2.
    return found != locationsInfo.end() ? &*found : &locationsInfo.back();
}

void UnitsOnLocationsInfo::ParseLine(const TextRow& columns) {
    // Short rows, such as the single empty cell left by a final line feed, are passed over without
    // a report.
    if (columns.size() < 2) {
        return;
    }
    LocationUnitsInfo* entry = nullptr;
    int number = 0;
    if (TryGetColumnIntValue("Location", columns, number)) {
        const auto found =
            std::find_if(locationsInfo.begin(), locationsInfo.end(),
                         [&](const LocationUnitsInfo& info) { return info.location == number; });
        // A number seen earlier continues its old entry, even with other locations in between. The
        // pointer stays valid because nothing more is added to the list during this call.
        entry = found != locationsInfo.end() ? &*found : &locationsInfo.emplace_back(number);
    } else {
        ReportUnreadable("Location", columns, "a whole number; the location above is continued");
        if (locationsInfo.empty()) {
            ReportCellProblem("Location", "no location above this row; it is skipped");
            return;
        }
        entry = &locationsInfo.back();
    }
    std::string collection;
    if (TryGetColumnStringValue("Collection", columns, collection)) {
        if (IsCollectingProblems() && collection.empty()) {
            ReportCellProblem("Collection", "empty unit kind");
        }
        entry->collections.push_back(collection);
    }
}

std::vector<std::string> UnitsOnLocationsInfo::ExpectedColumns() const {
    return {"Location", "Collection"};
}

} // namespace Game::Balance
