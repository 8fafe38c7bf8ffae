/*
 * Keeps the collection levels of a battle slot, with every access by name going through
 * FindCollection. Methods that alter the data mark the slot dirty afterwards, while refused calls
 * return before that.
 */
#include "battle/BattleSlot.h"

#include "engine/platform/PlatformLog.h"

namespace Game::Battle {

// Empty pointers in the list are skipped, and the first exact match wins.
CollectionData* BattleSlot::FindCollection(std::string_view collection) const {
    for (const auto& entry : CollectionDataList) {
        if (entry && entry->Collection == collection) {
            return entry.get();
        }
    }
    return nullptr;
}

void BattleSlot::AddCollection(const std::string& collection, int level) {
    // Checking first keeps names unique, since a second entry would never be reached by
    // FindCollection.
    if (FindCollection(collection) != nullptr) {
        Engine::PlatformLog::Error("Collection " + collection + " already used in Data");
        return;
    }
    CollectionDataList.push_back(std::make_shared<CollectionData>(collection, level));
    SetDirty();
}

bool BattleSlot::TryGetCollectionLevel(const std::string& collection, int& level) const {
    const CollectionData* entry = FindCollection(collection);
    // Overwrites the caller's value with 0 even on a miss.
    level = entry != nullptr ? entry->Level : 0;
    return entry != nullptr;
}

void BattleSlot::LevelUpCollection(const std::string& collection) {
    CollectionData* entry = FindCollection(collection);
    if (entry == nullptr) {
        Engine::PlatformLog::Error("Collection " + collection + " not found in Data");
        return;
    }
    entry->LevelUp();
    SetDirty();
}

void BattleSlot::ResetData(bool) {
    EntityUpgrades.Clear();
    CollectionDataList.clear();
    SetDirty();
}

} // namespace Game::Battle
