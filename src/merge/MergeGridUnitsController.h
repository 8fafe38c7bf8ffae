#pragma once

#include "balance/EntityType.h"
#include "balance/TileShape.h"
#include "engine/core/Event.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/di/IStartable.h"
#include "engine/di/Implements.h"
#include "merge/IMergeUnitsController.h"
#include "merge/IMergeUnitsShopController.h"
#include "merge/shop/IMergeShopUnitsCounter.h"
#include "reactive/ReactiveValue.h"

#include <memory>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine {
class AudioClip;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Persistence {
class Storage;
}

namespace Game::Battle {
class BattleEntityController;
class BattleEntity;
} // namespace Game::Battle

namespace Game::Economy {
class StatUpgrade;
class ResourcesController;
} // namespace Game::Economy

namespace Game::Services {
class ISoundPlayer;
}

namespace Game::Merge {
class MergeSlot;
class MergeCell;

class IMergeCellsController;
class IMergeShopController;
class IMergeUnitSpawnController;

/// The rules of the merge board: where a new unit goes, footprints, merging, restocking the shop,
/// rebuilding the board from the save and handing the units to the battle; the unit counters and the
/// party limit.
class MergeGridUnitsController final : public IMergeUnitsController,
                                       public IMergeUnitsShopController,
                                       public IMergeShopUnitsCounter,
                                       public Engine::DI::IStartable {
public:
    using Interfaces =
        Engine::DI::Implements<IMergeUnitsController, IMergeUnitsShopController, IMergeShopUnitsCounter>;
    using BattleEntity = Battle::BattleEntity;
    using MergeCell = Merge::MergeCell;
    using IntValue = Reactive::ReactiveValue<int>;

    static constexpr int SpawnLevel = 1;
    static constexpr int DefaultMaxUnitCount = 5;

    /// Collaborators from the scope; the clip comes as the parameter "mergeSound" (may be absent).
    explicit MergeGridUnitsController(Engine::DI::Container& container);
    ~MergeGridUnitsController() override;
    MergeGridUnitsController(const MergeGridUnitsController&) = delete;
    MergeGridUnitsController& operator=(const MergeGridUnitsController&) = delete;

    // IMergeUnitsController
    const Counter& UnitsCount() const override { return unitsCount; }
    const Counter& MaxUnitCount() const override { return maxUnitCount; }
    const Counter& SpawnedUnitsCount() const override { return spawnedUnitsCount; }
    Engine::Event<>& OnResetUnitsCountEvent() override { return onResetUnitsCountEvent; }

    void Start() override;

    /// Creates a unit of that kind on the first free place that fits it; true when one was placed.
    bool TrySpawnUnit(Balance::EntityType unitType, int level);
    /// Places an existing unit rooted at `mergeCell`; its record moves from `prevCell` when given.
    bool TryPutUnitIntoCell(BattleEntity* unit, MergeCell* mergeCell,
                            const std::vector<MergeCell*>& unitShapeCells, MergeCell* prevCell);
    /// Merges the held `unit` (taken from `unitRootCell`) with the unit on `mergeCell`.
    bool TryMergeUnitWithCellUnit(BattleEntity* unit, MergeCell* mergeCell, MergeCell* unitRootCell);
    /// Raised with the new unit once a merge has placed and recorded it.
    Engine::Event<BattleEntity*> OnUnitsMergedEvent;
    /// Picks a unit up unless it is in battle; `rootCell` receives its root cell.
    static BattleEntity* TryTakeUnitFromCell(MergeCell* mergeCell, MergeCell*& rootCell);

    void RerollShop() override;
    void CreateUnitsFromSave();
    /// Takes every unit off the board (shop places stay), for the battle.
    std::vector<BattleEntity*> GetUnits();
    void ResetUnitsCount();
    /// A stocked shop unit was thrown away with its record: both counters lose it again.
    void OnShopUnitRemoved() override;

    bool IsUpgradeMax() const;
    bool HasEnoughResourcesForUpgrade() const;
    float CoinsNextPrice() const { return coinsNextPrice; }
    bool TryUpgradeMergeLimit();

    /// The turn every unit created here gets.
    Engine::Quaternion UnitsRotation() const { return unitsRotation; }
    /// Half-way multipliers go to the even neighbour (6.5 gives 6, 7.5 gives 8).
    static int RoundHalfToEven(float value);

private:
    const std::vector<Economy::StatUpgrade>* MergeLimitUpgrades() const;
    void TakeUpgradeLevel();
    void UpdateMaxUnitCount();
    void UpdateNextPrice();
    /// The list entry the next merge-limit level buys (the level is not at its maximum).
    std::size_t NextUpgradeIndex() const;
    void UnlockCellsFromSave();

    bool TryPutNewUnitIntoCell(MergeCell* cell, BattleEntity* unit, bool force);
    std::vector<MergeCell*> FootprintCells(MergeCell& cell, const BattleEntity& unit) const;
    Engine::Vector3 UnitOffset(const BattleEntity& unit, const MergeCell& cell) const;
    BattleEntity* SpawnAt(Balance::EntityType type, int level, const MergeCell& cell);
    void PutBack(BattleEntity* unit, MergeCell* rootCell);
    BattleEntity* TryRemoveUnitFromCell(MergeCell& cell);
    void AddRecord(const BattleEntity& unit, const MergeCell& cell);
    void PlayMergeSound();
    MergeSlot& Slot();

    Battle::BattleEntityController& entities;
    Economy::ResourcesController* resources = nullptr;
    Balance::BalanceContainer& balance;
    Persistence::Storage* storage = nullptr;
    IMergeCellsController& cells;
    IMergeUnitSpawnController& spawn;
    IMergeShopController* shop = nullptr;
    Services::ISoundPlayer* soundPlayer = nullptr;
    std::shared_ptr<const Engine::AudioClip> mergeSound;

    IntValue unitsCount{0};
    IntValue spawnedUnitsCount{0};
    IntValue maxUnitCount{0};
    std::shared_ptr<IntValue> upgradeLevelRaw;
    Engine::Quaternion unitsRotation = Engine::Quaternion::Identity();
    float coinsNextPrice = 0.0f;
    Engine::Event<> onResetUnitsCountEvent;
    std::unique_ptr<MergeSlot> unsavedSlot; ///< stands in when the storage has no board record
};

} // namespace Game::Merge
