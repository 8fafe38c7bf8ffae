#pragma once

#include "engine/core/Event.h"

#include <string>

namespace Game::Battle {

/// The collection level of one unit kind in the current location run: how many purchases of its unit
/// limit were made (0 while the kind is closed).
class CollectionData {
public:
    CollectionData() = default;
    explicit CollectionData(std::string collection) : Collection(std::move(collection)) {}
    CollectionData(std::string collection, int level) : Collection(std::move(collection)), Level(level) {}
    CollectionData(const CollectionData&) = delete;
    CollectionData& operator=(const CollectionData&) = delete;

    std::string Collection; ///< the kind's name
    int Level = 0;

    /// Raised with the entry after each level-up; not persisted.
    Engine::Event<CollectionData> OnLevelChangedEvent;

    /// Level + 1, then OnLevelChangedEvent.
    void LevelUp() {
        ++Level;
        OnLevelChangedEvent.Invoke(*this);
    }

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("Collection", Collection);
        visit("Level", Level);
    }
};

} // namespace Game::Battle
