/*
 * Mends a loaded board record in two passes, units first and then cells, both reporting to one
 * check object whose count is returned. Each pass walks its list once, repairs values in place and
 * collects the indices of entries to drop. Those entries are removed after the walk, so the
 * indices in the messages refer to the list as it was loaded.
 */
#include "merge/MergeSlotCheck.h"

#include "balance/BattleEntitiesInfo.h"
#include "balance/EntityType.h"
#include "merge/MergeSlot.h"
#include "persistence/SlotValueCheck.h"

#include <cstdlib>
#include <fmt/format.h>
#include <optional>
#include <set>
#include <utility>

namespace Game::Merge {
namespace {

/// The level of `kind` in the table nearest to `level`; nothing when the table has no row of the kind.
std::optional<int> NearestLevel(const Balance::BattleEntitiesInfo& entities, const std::string& kind,
                                int level) {
    std::optional<int> nearest;
    for (const Balance::BattleEntityInfo& info : entities.Infos()) {
        if (info.Id().Collection() != kind) {
            continue;
        }
        const int candidate = info.Id().Level();
        // The strict comparison keeps the earlier row on a tie: for level 5 with rows 4 and 6, the
        // one listed first wins. Widening to long long before subtracting keeps extreme saved
        // levels from overflowing int.
        if (!nearest || std::llabs(static_cast<long long>(candidate) - level) <
                            std::llabs(static_cast<long long>(*nearest) - level)) {
            nearest = candidate;
        }
    }
    return nearest;
}

/// Removes the entries at `indices` (ascending) from the back, so the indices not yet removed stay valid.
template <class List>
void RemoveEntries(List& list, const std::vector<int>& indices) {
    // For indices 1 and 3, entry 3 goes first; removing 1 first would shift the old entry 3 to
    // index 2.
    for (auto index = indices.rbegin(); index != indices.rend(); ++index) {
        list.RemoveAt(*index);
    }
}

void CheckUnits(MergeSlot& board, const Balance::BattleEntitiesInfo* entities,
                Persistence::SlotValueCheck& check) {
    // Of two units on one cell the first is kept; removals happen after the walk, from the back.
    std::set<std::pair<int, int>> taken;
    std::vector<int> removals;
    const auto& units = board.Entities.Data();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto& unit = units[i];
        const std::string member = fmt::format("Entities[{0}]", i);
        if (unit == nullptr) {
            check.Drop(member, "null", "is no unit");
            removals.push_back(static_cast<int>(i));
            continue;
        }
        Balance::EntityType type = Balance::EntityType::Unknown;
        // The id must also match the kind's own spelling exactly, because the level search below
        // compares it as text with the table's ids.
        if (!Balance::TryParseEntityType(unit->Id(), type) || !Balance::IsUnitType(type) ||
            Balance::ToString(type) != unit->Id()) {
            check.Drop(member + ".Id", unit->Id(), "is no unit kind");
            removals.push_back(static_cast<int>(i));
            continue;
        }
        // The insertion fails when the position is already in the set. Null entries and unknown
        // kinds were dropped above, so they never claim a cell from a valid unit.
        if (!taken.emplace(unit->X, unit->Y).second) {
            check.Drop(member, fmt::format("at ({0}, {1})", unit->X, unit->Y),
                       "stands where another unit stands");
            removals.push_back(static_cast<int>(i));
            continue;
        }
        const int level = unit->Level.Value();
        if (entities == nullptr || entities->TryGetBattleEntityInfo(unit->Id(), level) != nullptr) {
            continue;
        }
        // A kind with rows keeps its unit at the closest level: a saved 12 becomes 10 when the
        // table has levels 1 to 10. A kind without rows has no level to fall back on, so the unit
        // is dropped.
        if (const std::optional<int> nearest = NearestLevel(*entities, unit->Id(), level)) {
            check.Replace(member + ".Level", std::to_string(level),
                          fmt::format("is no level of {0} in the entity table", unit->Id()),
                          std::to_string(*nearest));
            unit->Level.SetValue(*nearest);
        } else {
            check.Drop(member + ".Id", unit->Id(), "has no row in the entity table");
            removals.push_back(static_cast<int>(i));
        }
    }
    RemoveEntries(board.Entities, removals);
}

void CheckCells(MergeSlot& board, Persistence::SlotValueCheck& check) {
    std::set<std::pair<int, int>> listed;
    std::vector<int> removals;
    const auto& cells = board.CellStates.Data();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& cell = cells[i];
        const std::string member = fmt::format("CellStates[{0}]", i);
        if (cell == nullptr) {
            check.Drop(member, "null", "is no cell");
            removals.push_back(static_cast<int>(i));
            continue;
        }
        // The first record of a position stays, whatever buff a later duplicate carries.
        if (!listed.emplace(cell->X, cell->Y).second) {
            check.Drop(member, fmt::format("at ({0}, {1})", cell->X, cell->Y), "is listed already");
            removals.push_back(static_cast<int>(i));
            continue;
        }
        // An unknown buff costs the cell only its buff; the record stays, so the unlocked cell is
        // not lost.
        if (!Buffs::IsDefined(cell->BuffType)) {
            check.Replace(member + ".BuffType", std::to_string(static_cast<int>(cell->BuffType)),
                          "is no buff kind", Buffs::ToString(Buffs::EntityBuffType::None));
            cell->BuffType = Buffs::EntityBuffType::None;
        }
    }
    RemoveEntries(board.CellStates, removals);
}

} // namespace

int MergeSlotCheck::Run(MergeSlot& board, const Balance::BattleEntitiesInfo* entities) {
    Persistence::SlotValueCheck check(board);
    CheckUnits(board, entities, check);
    CheckCells(board, check);
    return check.Mended();
}

} // namespace Game::Merge
