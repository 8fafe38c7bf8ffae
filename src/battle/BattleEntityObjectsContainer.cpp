/*
 * Picks the template entry for a kind and level from the catalogue. Both overloads share one
 * lookup and differ only in how they test the kind.
 */
#include "battle/BattleEntityObjectsContainer.h"

#include "balance/TextCase.h"
#include "logging/Log.h"

#include <fmt/format.h>

namespace Game::Battle {

namespace {

// Walks the list once for kind and level, then again for the kind alone. With levels 1 and 2
// listed and 5 requested, it warns and returns whichever comes first in the list, not the closest
// level. The warning is also logged when the kind is missing altogether. The pointer leads into
// the vector, so changing the vector can invalidate it.
template <class Matches>
const BattleEntityObjectsContainer::Entry*
Lookup(const std::vector<BattleEntityObjectsContainer::Entry>& entries, std::string_view name, int level,
       Matches matches) {
    for (const auto& entry : entries) {
        if (matches(entry) && entry.level == level) {
            return &entry;
        }
    }
    Logging::Log::TraceWarning(
        Logging::LogTag::Battle,
        fmt::format("Not found entity '{0}' with level '{1}'. Try get first entity with same type.", name,
                    level));
    for (const auto& entry : entries) {
        if (matches(entry)) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace

const BattleEntityObjectsContainer::Entry*
BattleEntityObjectsContainer::GetEntity(Balance::EntityType entityType, int level) const {
    return Lookup(battleEntities, ToString(entityType), level,
                  [entityType](const Entry& entry) { return entry.type == entityType; });
}

const BattleEntityObjectsContainer::Entry*
BattleEntityObjectsContainer::GetEntity(std::string_view collection, int level) const {
    return Lookup(battleEntities, collection, level, [collection](const Entry& entry) {
        return Balance::TextCase::EqualsIgnoreCase(ToString(entry.type), collection);
    });
}

} // namespace Game::Battle
