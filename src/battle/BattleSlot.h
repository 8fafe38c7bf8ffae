#pragma once

#include "battle/CollectionData.h"
#include "persistence/Slot.h"
#include "reactive/ReactiveDictionary.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Battle {

/// The saved levels of one location run: upgrade levels by upgrade kind and the collection level of
/// every unit kind of the location.
class BattleSlot final : public Persistence::SlotBase<BattleSlot> {
public:
    static constexpr std::string_view TypeName = "BattleSlot";

    using Level = Reactive::ReactiveValue<int>;

    /// Key: an UpgradeType value; the merge grid keeps the party-limit level under key 4.
    Reactive::ReactiveDictionary<int, std::shared_ptr<Level>> EntityUpgrades;
    std::vector<std::shared_ptr<CollectionData>> CollectionDataList;

    /// Appends the kind (exact name) at `level`; an existing kind is reported and left alone.
    void AddCollection(const std::string& collection, int level);
    /// The kind's level; false with 0 when it has no entry.
    bool TryGetCollectionLevel(const std::string& collection, int& level) const;
    /// Raises the kind's level by one; a missing kind is reported.
    void LevelUpCollection(const std::string& collection);
    /// Empties both members whatever the flag.
    void ResetData(bool isFullReset);

    CollectionData* FindCollection(std::string_view collection) const;

    template <class Visitor>
    void VisitMembers(Visitor&& visit) {
        visit("EntityUpgrades", EntityUpgrades);
        visit("CollectionDataList", CollectionDataList);
    }
};

} // namespace Game::Battle
