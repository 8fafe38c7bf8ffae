/*
 * Creates, places, merges and removes the units of the merge board and shop, keeping the saved
 * MergeSlot and two reactive counters in step. Start rebuilds the board from storage; later
 * spawning, restocking and merging go through the same placing helpers, while MergeCell holds who
 * stands where. A new record is added only after its unit has been placed, so a failed spawn
 * leaves none behind. The unit cap follows the bought MergeLimit level, held in a value shared
 * with the battle slot when there is one.
 */
#include "merge/MergeGridUnitsController.h"

#include "balance/BalanceContainer.h"
#include "balance/BattleEntitiesInfo.h"
#include "balance/UnitsOnLocationsInfo.h"
#include "battle/BattleEntity.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityObjectsContainer.h"
#include "battle/BattleSlot.h"
#include "battle/EntityShape.h"
#include "battle/UnitStateMachine.h"
#include "economy/ResourcesController.h"
#include "economy/UnitStatUpgradesInfo.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "logging/Log.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeShopController.h"
#include "merge/IMergeUnitSpawnController.h"
#include "merge/LocationProgress.h"
#include "merge/MergeCell.h"
#include "merge/MergeSlot.h"
#include "persistence/Storage.h"
#include "services/audio/ISoundPlayer.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace Game::Merge {

using Balance::EntityType;
using Economy::StatUpgrade;
using Economy::UpgradeType;
using Logging::Log;
using Logging::LogTag;

namespace {

constexpr const char* CoinId = "coin";

/// The kind named exactly `name` (no numbers, no white space), as saved records and tables write it.
bool TryGetEntityType(std::string_view name, EntityType& type) {
    // On a miss `type` keeps its former value, so callers must go by the result.
    for (const auto& entry : Balance::EntityTypeNames) {
        if (entry.name == name) {
            type = entry.value;
            return true;
        }
    }
    return false;
}

} // namespace

// Dependencies taken with Resolve are required. Those taken with TryResolve may be null, and the
// methods below test for that: the board works without storage, resources, a shop or sound.
MergeGridUnitsController::MergeGridUnitsController(Engine::DI::Container& container)
    : entities(container.Resolve<Battle::BattleEntityController>()),
      resources(container.TryResolve<Economy::ResourcesController>()),
      balance(container.Resolve<Balance::BalanceContainer>()),
      storage(container.TryResolve<Persistence::Storage>()),
      cells(container.Resolve<IMergeCellsController>()),
      spawn(container.Resolve<IMergeUnitSpawnController>()),
      shop(container.TryResolve<IMergeShopController>()),
      soundPlayer(container.TryResolve<Services::ISoundPlayer>()) {
    if (const auto* clip = container.TryParameter<std::shared_ptr<const Engine::AudioClip>>("mergeSound")) {
        mergeSound = *clip;
    }
}

MergeGridUnitsController::~MergeGridUnitsController() = default;

MergeSlot& MergeGridUnitsController::Slot() {
    if (MergeSlot* slot = storage == nullptr ? nullptr : storage->Get<MergeSlot>()) {
        return *slot;
    }
    if (!unsavedSlot) {
        Log::TraceError(LogTag::Merge, "MergeSlot not found: the board is not saved.");
        unsavedSlot = std::make_unique<MergeSlot>();
    }
    return *unsavedSlot;
}

// The order matters. The upgrade level must exist before the cap and the price are computed from
// it, the rotation before units are spawned, and the grid before cells are looked up. Cells are
// unlocked before units are created because a locked cell refuses a unit.
void MergeGridUnitsController::Start() {
    TakeUpgradeLevel();
    unitsRotation = Engine::Quaternion::AngleAxis(spawn.UnitSpawnRotation(), Engine::Vector3::Up());
    UpdateMaxUnitCount();
    cells.CreateGrid();
    UnlockCellsFromSave();
    CreateUnitsFromSave();
    UpdateNextPrice();
}

void MergeGridUnitsController::TakeUpgradeLevel() {
    constexpr int key = static_cast<int>(UpgradeType::MergeLimit);
    auto* battleSlot = storage == nullptr ? nullptr : storage->Get<Battle::BattleSlot>();
    if (battleSlot == nullptr) {
        upgradeLevelRaw = std::make_shared<IntValue>(0);
        return;
    }
    std::shared_ptr<IntValue> level;
    // The slot's own value object is kept, not a copy of the number, so a later SetValue changes
    // the level in the slot too. A null entry is treated like a missing one and replaced below.
    if (battleSlot->EntityUpgrades.TryGetValue(key, level) && level != nullptr) {
        upgradeLevelRaw = level;
        return;
    }
    upgradeLevelRaw = std::make_shared<IntValue>(0);
    battleSlot->EntityUpgrades.Set(key, upgradeLevelRaw);
}

// Records that are not enabled, or whose coordinates match no cell, are passed over and stay in
// the slot.
void MergeGridUnitsController::UnlockCellsFromSave() {
    for (const auto& state : Slot().CellStates) {
        MergeCell* cell = cells.GetCell(state->X, state->Y);
        if (cell != nullptr && state->IsEnable.Value()) {
            cell->UnlockCell().SetBuff(state->BuffType);
        }
    }
}

// The result may be null or empty, and callers have to handle both.
const std::vector<StatUpgrade>* MergeGridUnitsController::MergeLimitUpgrades() const {
    const auto* table = balance.Get<Economy::UnitStatUpgradesInfo>();
    return table == nullptr ? nullptr : table->FindUpgrades(UpgradeType::MergeLimit);
}

// Exact halves go to the even neighbour, where std::round alone would move them away from zero:
// 2.5 gives 2 and 3.5 gives 4. Other values round to the nearest, so 2.6 gives 3.
int MergeGridUnitsController::RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    if (fraction == 0.5f) {
        return static_cast<int>(std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f);
    }
    return static_cast<int>(std::round(value));
}

void MergeGridUnitsController::UpdateMaxUnitCount() {
    const std::vector<StatUpgrade>* upgrades = MergeLimitUpgrades();
    const int level = upgradeLevelRaw->Value();
    if (upgrades == nullptr || upgrades->empty() || level < 0) {
        maxUnitCount.SetValue(DefaultMaxUnitCount);
        return;
    }
    // Level 0 reads the first entry, and a level past the end reads the last: with four entries,
    // level 7 uses index 3. The entry's multiplier is the cap itself, not a factor on the default.
    const int index = std::min(level, static_cast<int>(upgrades->size()) - 1);
    maxUnitCount.SetValue(RoundHalfToEven((*upgrades)[static_cast<std::size_t>(index)].Multiplier()));
}

void MergeGridUnitsController::UpdateNextPrice() {
    const std::vector<StatUpgrade>* upgrades = MergeLimitUpgrades();
    if (upgrades == nullptr || upgrades->empty()) {
        coinsNextPrice = 0.0f;
        return;
    }
    // At the top level the price stays that of the last entry: with four entries and level 3,
    // min(4, 3) is 3. IsUpgradeMax is what tells that nothing is left to buy.
    const int index = std::min(upgradeLevelRaw->Value() + 1, static_cast<int>(upgrades->size()) - 1);
    coinsNextPrice = index < 0 ? 0.0f : (*upgrades)[static_cast<std::size_t>(index)].Price();
}

// A missing or empty table counts as fully upgraded, so no purchase is offered. With four entries
// the maximum is reached at level 3.
bool MergeGridUnitsController::IsUpgradeMax() const {
    const std::vector<StatUpgrade>* upgrades = MergeLimitUpgrades();
    return upgrades == nullptr || upgrades->empty() ||
           upgradeLevelRaw->Value() >= static_cast<int>(upgrades->size()) - 1;
}

bool MergeGridUnitsController::HasEnoughResourcesForUpgrade() const {
    if (MergeLimitUpgrades() == nullptr || IsUpgradeMax() || resources == nullptr) {
        return false;
    }
    // IsUpgradeMax was false, so the level is at most the entry count minus 2 and the next index
    // is inside the list.
    return resources->HasEnoughResource(CoinId, (*MergeLimitUpgrades())[NextUpgradeIndex()].Price());
}

std::size_t MergeGridUnitsController::NextUpgradeIndex() const {
    // A level below -1 (a damaged save) counts as none bought: the next level is the first entry.
    return static_cast<std::size_t>(std::max(upgradeLevelRaw->Value(), -1) + 1);
}

bool MergeGridUnitsController::TryUpgradeMergeLimit() {
    if (IsUpgradeMax() || balance.Get<Economy::UnitStatUpgradesInfo>() == nullptr || resources == nullptr) {
        return false;
    }
    const double coins = resources->GetResource(CoinId);
    const std::vector<StatUpgrade>* upgrades = MergeLimitUpgrades();
    if (upgrades == nullptr) {
        return false;
    }
    const std::size_t next = NextUpgradeIndex();
    const float price = (*upgrades)[next].Price();
    // Having exactly the price is enough.
    if (coins < price) {
        return false;
    }
    resources->TryAddResource(CoinId, -price);
    // The level is written before the two updates because both read it; the new cap reaches its
    // watchers through the reactive value.
    upgradeLevelRaw->SetValue(static_cast<int>(next));
    UpdateMaxUnitCount();
    UpdateNextPrice();
    return true;
}

Engine::Vector3 MergeGridUnitsController::UnitOffset(const BattleEntity& unit, const MergeCell& cell) const {
    if (cell.IsShop()) {
        return Engine::Vector3::Zero();
    }
    const auto* table = balance.Get<Balance::BattleEntitiesInfo>();
    const auto* row = table == nullptr ? nullptr : table->TryGetBattleEntityInfo(unit.Type(), unit.Level());
    if (row == nullptr) {
        return Engine::Vector3::Zero();
    }
    const Engine::Vector2 size = cells.CellSize();
    // The table gives offsets as fractions of a cell: with cells 2 wide, an offset of 0.5 moves
    // the unit by 1 along x. Shop units stand on their place without an offset.
    return {size.x * row->ShapeOffsetX(), 0.0f, size.y * row->ShapeOffsetZ()};
}

bool MergeGridUnitsController::TryPutUnitIntoCell(BattleEntity* unit, MergeCell* mergeCell,
                                                  const std::vector<MergeCell*>& unitShapeCells,
                                                  MergeCell* prevCell) {
    if (unit == nullptr || mergeCell == nullptr) {
        return false;
    }
    const Engine::Vector3 position = mergeCell->CellWorldPosition() + UnitOffset(*unit, *mergeCell);
    // The unit is moved before the cells are claimed, so listeners of the put event find it in its
    // final position. After a refusal it is already standing at the new spot, and the caller has
    // to place it elsewhere or despawn it.
    unit->transform().SetPosition(position);
    if (auto* stateMachine = unit->StateMachine()) {
        stateMachine->SetStartPosition(position);
    }
    if (!mergeCell->TryPutObjectIntoCell(unit, unitShapeCells)) {
        return false;
    }
    // A previous cell means that a unit with a record has moved, so the record follows it. Null is
    // passed for new units, whose record is added later, and for units put back where their record
    // still points.
    if (prevCell != nullptr) {
        Slot().MoveCell(prevCell->X(), prevCell->Z(), mergeCell->X(), mergeCell->Z());
    }
    return true;
}

std::vector<MergeGridUnitsController::MergeCell*>
MergeGridUnitsController::FootprintCells(MergeCell& cell, const BattleEntity& unit) const {
    const Battle::EntityShape* shape = unit.Shape();
    // A shop place holds a unit of any shape in a single cell, and so does a board cell when the
    // unit has no shape.
    if (cell.IsShop() || shape == nullptr || !shape->Shape().has_value()) {
        return {&cell};
    }
    return cells.GetCells(cell, shape->Shape()->Shape());
}

bool MergeGridUnitsController::TryPutNewUnitIntoCell(MergeCell* cell, BattleEntity* unit, bool force) {
    if (cell == nullptr || unit == nullptr) {
        return false;
    }
    // `force` skips just this early test. MergeCell still refuses the unit when a footprint cell
    // is taken or locked.
    if (!force && !cell->IsPlaceable()) {
        return false;
    }
    if (!TryPutUnitIntoCell(unit, cell, FootprintCells(*cell, *unit), nullptr)) {
        return false;
    }
    // Both counters rise for shop units as well as for board units, since both are placed through
    // here.
    unitsCount.SetValue(unitsCount.Value() + 1);
    spawnedUnitsCount.SetValue(spawnedUnitsCount.Value() + 1);
    return true;
}

// The unit appears at the cell's plain position; placing it adds the shape offset.
MergeGridUnitsController::BattleEntity* MergeGridUnitsController::SpawnAt(EntityType type, int level,
                                                                          const MergeCell& cell) {
    return entities.TrySpawnEntity(type, level, cell.CellWorldPosition(), unitsRotation);
}

// `cell` must be the unit's root cell, because moving and removing records looks them up by those
// coordinates.
void MergeGridUnitsController::AddRecord(const BattleEntity& unit, const MergeCell& cell) {
    Slot().Entities.Add(
        std::make_shared<MergeEntityState>(Balance::ToString(unit.Type()), unit.Level(), cell.X(), cell.Z()));
}

bool MergeGridUnitsController::TrySpawnUnit(EntityType unitType, int level) {
    if (unitsCount.Value() >= maxUnitCount.Value()) {
        return false;
    }
    // The unit is created before a cell is chosen because its footprint comes from the unit
    // itself. The same unit is then tried on one free cell after another, and despawned if its
    // shape fits none.
    BattleEntity* unit = entities.TrySpawnEntity(unitType, level, Engine::Vector3::Zero(), unitsRotation);
    if (unit == nullptr) {
        return false;
    }
    for (MergeCell* cell : cells.PlaceableFreeCells()) {
        if (TryPutNewUnitIntoCell(cell, unit, false)) {
            AddRecord(*unit, *cell);
            return true;
        }
    }
    entities.DespawnEntity(unit);
    return false;
}

void MergeGridUnitsController::CreateUnitsFromSave() {
    // The list is copied, so the loop is not disturbed if a listener of the put event changes the
    // slot.
    const std::vector<std::shared_ptr<MergeEntityState>> records = Slot().Entities.Data();
    for (const auto& record : records) {
        MergeCell* cell = cells.GetCell(record->X, record->Y);
        EntityType type = EntityType::Unknown;
        if (!TryGetEntityType(record->Id(), type)) {
            Log::TraceError(LogTag::Merge,
                            "CreateUnitsFromSave. Unit type '" + record->Id() + "' is unknown.");
            continue;
        }
        const std::string failure = fmt::format(
            "CreateUnitsFromSave. Fail to place unit in cell x = '{0}', z = '{1}'.", record->X, record->Y);
        if (cell == nullptr) {
            Log::TraceError(LogTag::Merge, failure);
            continue;
        }
        BattleEntity* unit = SpawnAt(type, record->Level.Value(), *cell);
        if (unit == nullptr) {
            continue;
        }
        // The cap is not checked here, so a save with more units than the present cap is restored
        // in full. No record is added, as the unit came from one.
        if (!TryPutNewUnitIntoCell(cell, unit, true)) {
            entities.DespawnEntity(unit);
            Log::TraceError(LogTag::Merge, failure);
        }
    }
}

void MergeGridUnitsController::RerollShop() {
    const auto* locations = balance.Get<Balance::UnitsOnLocationsInfo>();
    const auto* info = locations == nullptr ? nullptr : locations->GetLocationInfo(CurrentLocation(storage));
    const std::vector<std::string> collections =
        info == nullptr ? std::vector<std::string>{} : info->Collections();
    if (shop == nullptr) {
        return;
    }
    // The shop's own reroll comes before stocking, since a place that still holds a unit would
    // refuse the new one. It runs even when the location has no units to offer.
    shop->RerollShop();
    for (MergeCell* place : shop->ShopCells()) {
        if (place == nullptr || collections.empty()) {
            continue;
        }
        // Each place draws on its own, so the same kind can turn up more than once. A name that
        // matches no kind leaves its place empty.
        const int pick = Engine::Random::Range(0, static_cast<int>(collections.size()));
        EntityType type = EntityType::Unknown;
        if (!TryGetEntityType(collections[static_cast<std::size_t>(pick)], type)) {
            continue;
        }
        BattleEntity* unit = SpawnAt(type, SpawnLevel, *place);
        if (unit == nullptr) {
            continue;
        }
        if (TryPutNewUnitIntoCell(place, unit, true)) {
            AddRecord(*unit, *place);
        } else {
            entities.DespawnEntity(unit);
            Log::TraceError(LogTag::Merge,
                            fmt::format("RerollShop. Fail to place unit in cell x = '{0}', z = '{1}'.",
                                        place->X(), place->Z()));
        }
    }
}

MergeGridUnitsController::BattleEntity* MergeGridUnitsController::TryTakeUnitFromCell(MergeCell* mergeCell,
                                                                                      MergeCell*& rootCell) {
    rootCell = nullptr;
    BattleEntity* unit = mergeCell == nullptr ? nullptr : mergeCell->CellObject();
    const auto* stateMachine =
        unit == nullptr ? nullptr : dynamic_cast<const Battle::UnitStateMachine*>(unit->StateMachine());
    // A unit in battle, or one without a UnitStateMachine, stays where it is, and `rootCell`
    // remains null.
    if (stateMachine == nullptr || stateMachine->EntityInBattle()) {
        return nullptr;
    }
    // Counters and records are left alone: the unit is merely lifted and may still be put back.
    return mergeCell->TakeObjectFromCell(rootCell);
}

// Undoes TryTakeUnitFromCell. No previous cell is passed because the record was not changed by the
// taking.
void MergeGridUnitsController::PutBack(BattleEntity* unit, MergeCell* rootCell) {
    if (unit != nullptr && rootCell != nullptr) {
        TryPutUnitIntoCell(unit, rootCell, FootprintCells(*rootCell, *unit), nullptr);
    }
}

// Replaces `unit` and the equal unit on `mergeCell` by one unit of the next level on the latter's
// root cell. Just the target's cells are freed here, so `unit` must already have been lifted from
// its own. On failure `unit` is left to the caller.
bool MergeGridUnitsController::TryMergeUnitWithCellUnit(BattleEntity* unit, MergeCell* mergeCell,
                                                        MergeCell* unitRootCell) {
    const BattleEntity* target = mergeCell == nullptr ? nullptr : mergeCell->CellObject();
    if (unit == nullptr || target == nullptr || target->Type() != unit->Type() ||
        target->Level() != unit->Level()) {
        return false;
    }
    const EntityType type = unit->Type();
    const int nextLevel = unit->Level() + 1;
    const auto* table = balance.Get<Balance::BattleEntitiesInfo>();
    // A kind without a table row for the next level is at its top and cannot merge.
    if (table == nullptr || table->TryGetBattleEntityInfo(type, nextLevel) == nullptr) {
        return false;
    }
    if (balance.Get<Battle::BattleEntityObjectsContainer>() == nullptr) {
        Log::TraceError(LogTag::Merge, "BattleEntityObjectsContainer not found.");
        return false;
    }
    MergeCell* rootCell = nullptr;
    // From here on the target is off the board, so the failure paths below put it back before
    // returning false.
    BattleEntity* taken = TryTakeUnitFromCell(mergeCell, rootCell);
    if (taken == nullptr || rootCell == nullptr) {
        PutBack(taken, mergeCell);
        return false;
    }
    BattleEntity* merged = SpawnAt(type, nextLevel, *rootCell);
    if (merged == nullptr) {
        PutBack(taken, rootCell);
        return false;
    }
    // The target's cells have just been freed, so this fails when the next level's footprint
    // reaches a cell that is taken or locked. The refusal claims no cells, which leaves room to
    // put the old unit back.
    if (!TryPutNewUnitIntoCell(rootCell, merged, false)) {
        Log::TraceError(LogTag::Merge, "Something went wrong while spawning a new unit for merge. Perhaps "
                                       "the units shapes don't match?");
        PutBack(taken, rootCell);
        entities.DespawnEntity(merged);
        return false;
    }
    if (unitRootCell != nullptr) {
        Slot().RemoveCell(unitRootCell->X(), unitRootCell->Z());
    }
    // The old record goes before AddRecord writes the new one, because both carry the same root
    // coordinates and a later removal could hit the new record.
    Slot().RemoveCell(rootCell->X(), rootCell->Z());
    entities.DespawnEntity(unit);
    entities.DespawnEntity(taken);
    // Placing the merged unit already added one to each counter. With both at 5, they went to 6
    // and now become 4 units and 5 spawned: a merge costs one unit but leaves the spawned count
    // unchanged.
    unitsCount.SetValue(unitsCount.Value() - 2);
    spawnedUnitsCount.SetValue(spawnedUnitsCount.Value() - 1);
    PlayMergeSound();
    AddRecord(*merged, *rootCell);
    // Raised last, so listeners see the finished cells, counters and records.
    OnUnitsMergedEvent.Invoke(merged);
    return true;
}

void MergeGridUnitsController::PlayMergeSound() {
    if (mergeSound && soundPlayer != nullptr) {
        soundPlayer->PlaySound(mergeSound);
    }
}

// The cell must hold a unit, because the counters are lowered without a check. The saved record is
// not removed here.
MergeGridUnitsController::BattleEntity* MergeGridUnitsController::TryRemoveUnitFromCell(MergeCell& cell) {
    MergeCell* root = nullptr;
    BattleEntity* unit = cell.TakeObjectFromCell(root);
    unitsCount.SetValue(unitsCount.Value() - 1);
    spawnedUnitsCount.SetValue(spawnedUnitsCount.Value() - 1);
    return unit;
}

std::vector<MergeGridUnitsController::BattleEntity*> MergeGridUnitsController::GetUnits() {
    std::vector<BattleEntity*> units;
    for (MergeCell* cell : cells.Cells()) {
        if (cell->IsOccupied()) {
            // Taking a unit frees its whole footprint, so the other cells of a large unit are no
            // longer occupied when the loop reaches them and each unit is returned once. The call
            // empties the cells it reads, while the records stay in the slot.
            units.push_back(TryRemoveUnitFromCell(*cell));
        }
    }
    return units;
}

void MergeGridUnitsController::ResetUnitsCount() {
    unitsCount.SetValue(0);
    spawnedUnitsCount.SetValue(0);
    // Raised when both counters are already 0; units, cells and records are not touched.
    onResetUnitsCountEvent.Invoke();
}

// Lowers the counters only; the unit, its place and its record are not handled here.
void MergeGridUnitsController::OnShopUnitRemoved() {
    // A battle start zeroes the counters while stocked units may still be on their places; never below 0.
    unitsCount.SetValue(std::max(0, unitsCount.Value() - 1));
    spawnedUnitsCount.SetValue(std::max(0, spawnedUnitsCount.Value() - 1));
}

} // namespace Game::Merge
