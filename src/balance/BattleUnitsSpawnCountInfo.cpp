/*
 * Builds a tree from flat rows, location, then unit kind, then unit-limit levels, and answers how
 * many units a kind may have and what a given count costs. ParseLine settles the location, then
 * the kind within it, and last appends one level. Groups are matched by value, so the rows of one
 * group need not be adjacent. Both queries go through FindCollection and so share its matching
 * rules.
 */
#include "balance/BattleUnitsSpawnCountInfo.h"

#include <algorithm>

namespace Game::Balance {

// Returns a pointer into the table's own vectors, which the next parse clears. The public queries
// therefore copy out what they need before they return.
const CollectionSpawnInfo* BattleUnitsSpawnCountInfo::FindCollection(int location,
                                                                     std::string_view collection) const {
    const auto locationEntry =
        std::find_if(locationUnitsSpawnInfos.begin(), locationUnitsSpawnInfos.end(),
                     [&](const LocationUnitsSpawnInfo& info) { return info.Location == location; });
    if (locationEntry == locationUnitsSpawnInfos.end()) {
        return nullptr;
    }
    const auto& kinds = locationEntry->CollectionSpawnInfos;
    const auto kind = std::find_if(kinds.begin(), kinds.end(), [&](const CollectionSpawnInfo& info) {
        return info.Collection == collection;
    });
    return kind != kinds.end() ? &*kind : nullptr;
}

bool BattleUnitsSpawnCountInfo::TryGetUnitMaxCount(int location, std::string_view collection,
                                                   int& maxCount) const {
    maxCount = 0;
    const CollectionSpawnInfo* kind = FindCollection(location, collection);
    if (kind == nullptr || kind->SpawnInfos.empty()) {
        return false;
    }
    // Row order decides, not the largest number: counts 1, 2, 5 give 5, but 1, 5, 2 would give 2.
    maxCount = kind->SpawnInfos.back().Count;
    return true;
}

bool BattleUnitsSpawnCountInfo::TryGetPrice(int location, std::string_view collection, int count,
                                            std::vector<KeyValueItem>& price) const {
    // Cleared up front, so a price left from an earlier call cannot survive a failed lookup.
    price.clear();
    const CollectionSpawnInfo* kind = FindCollection(location, collection);
    if (kind == nullptr) {
        return false;
    }
    // The count must match exactly. With levels 1, 2 and 5, asking for 3 fails.
    const auto level = std::find_if(kind->SpawnInfos.begin(), kind->SpawnInfos.end(),
                                    [&](const SpawnInfo& info) { return info.Count == count; });
    if (level == kind->SpawnInfos.end()) {
        return false;
    }
    price = level->Price;
    return true;
}

void BattleUnitsSpawnCountInfo::ParseLine(const TextRow& columns) {
    if (columns.size() < 4) {
        if (!IsBlankRow(columns)) {
            ReportCellProblem("", "too few cells; the row is skipped");
        }
        return;
    }
    LocationUnitsSpawnInfo* location = nullptr;
    int number = 0;
    if (TryGetColumnIntValue("Location", columns, number)) {
        const auto found =
            std::find_if(locationUnitsSpawnInfos.begin(), locationUnitsSpawnInfos.end(),
                         [&](const LocationUnitsSpawnInfo& info) { return info.Location == number; });
        // The pointer holds for the rest of this row because no further location is added. A later
        // emplace_back may move the elements, so it must not be kept between rows.
        location = found != locationUnitsSpawnInfos.end()
                       ? &*found
                       : &locationUnitsSpawnInfos.emplace_back(LocationUnitsSpawnInfo{number, {}});
    } else {
        ReportUnreadable("Location", columns, "a whole number; the location above is continued");
        if (locationUnitsSpawnInfos.empty()) {
            ReportCellProblem("Location", "no location above this row; it is skipped");
            return;
        }
        location = &locationUnitsSpawnInfos.back();
    }

    CollectionSpawnInfo* kind = nullptr;
    std::string collection;
    // The result can be ignored: a missing column leaves the text empty, which is then handled
    // like a blank cell.
    TryGetColumnStringValue("Collection", columns, collection);
    auto& kinds = location->CollectionSpawnInfos;
    if (collection.empty()) {
        if (kinds.empty()) {
            ReportCellProblem("Collection", "no unit kind above this row; it is skipped");
            return;
        }
        kind = &kinds.back();
    } else {
        const auto found = std::find_if(kinds.begin(), kinds.end(), [&](const CollectionSpawnInfo& info) {
            return info.Collection == collection;
        });
        // A new kind is added before Count and Price are checked, so a row that fails below can
        // leave a kind without levels. That is why TryGetUnitMaxCount tests for an empty
        // SpawnInfos.
        kind = found != kinds.end() ? &*found : &kinds.emplace_back(CollectionSpawnInfo{collection, {}});
    }

    int count = 0;
    std::string priceText;
    std::vector<KeyValueItem> price;
    if (!TryGetColumnIntValue("Count", columns, count)) {
        ReportCellProblem("Count", "a whole number is needed; no level is added");
        return;
    }
    // A successful parse is not enough; the extra empty test upholds the rule that a stored level
    // has a price.
    if (!TryGetColumnStringValue("Price", columns, priceText) || !KeyValueItem::TryParse(priceText, price) ||
        price.empty()) {
        ReportCellProblem("Price", "a resource list is needed; no level is added");
        return;
    }
    // Levels with the same Count are all kept, and TryGetPrice then finds the earliest.
    kind->SpawnInfos.push_back(SpawnInfo{count, std::move(price)});
}

std::vector<std::string> BattleUnitsSpawnCountInfo::ExpectedColumns() const {
    return {"Location", "Collection", "Count", "Price"};
}

} // namespace Game::Balance
