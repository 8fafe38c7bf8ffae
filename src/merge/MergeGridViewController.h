#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/di/Implements.h"
#include "merge/IMergeCellsController.h"
#include "merge/IMergeUnitSpawnController.h"
#include "merge/MergeCell.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::Persistence {
class Storage;
}

namespace Game::Merge {
class IMergeShopController;

/// The visible merge board: creates one floor view, one marker and one cell per board cell, opens the
/// location's start layout, sets up the shop and the tile storage area, answers where cells are and
/// counts the units standing on the board.
class MergeGridViewController : public Engine::Component,
                                public IMergeCellsController,
                                public IMergeUnitSpawnController {
public:
    using Interfaces = Engine::DI::Implements<IMergeCellsController, IMergeUnitSpawnController>;
    using BattleEntity = Battle::BattleEntity;

    static constexpr int ShopRowCellsIndex = -1;
    static constexpr int ShopItemsCount = 3;

    // Designer values.
    float unitSpawnRotation = 0.0f;
    Engine::Vector2 cellSize{1.0f, 1.0f};
    int width = 5;
    int height = 4;
    std::string mergeCellPrefab;          ///< template with a MergeCellView
    std::string mergeCellHighlightPrefab; ///< template with a MergeCellHighlightView
    /// The shop below the board: a component implementing IMergeShopController and IMergeShopAreaLayout.
    Engine::Ref<Engine::Component> shopArea;
    float shopAreaOffset = 0.0f;
    /// The tile storage area: a component implementing IMergeTileStorageAreaLayout.
    Engine::Ref<Engine::Component> mergeShopTileStorageArea;
    float cellsTileStorageAreaOffset = 0.0f;

    void Inject(Engine::DI::Container& container) override;

    // IMergeCellsController
    Engine::Vector2 CellSize() const override { return cellSize; }
    std::vector<MergeCell*> Cells() const override;
    std::vector<MergeCell*> PlaceableFreeCells() const override;
    void CreateGrid() override;
    MergeCell* GetCell(int x, int z) const override;
    std::vector<MergeCell*> GetCells(const MergeCell& rootCell,
                                     const std::vector<Balance::CellOffset>& offsets) const override;
    MergeCell* TryGetCellAtPosition(Engine::Vector3 position) const override;
    std::vector<MergeCell*> GetCellsWithSameEntities(const BattleEntity& entity) const override;

    // IMergeUnitSpawnController
    float UnitSpawnRotation() const override { return unitSpawnRotation; }

    /// World centre of the board cell (x, z).
    Engine::Vector3 GetCellPosition(int x, int z) const;

    int UnitsOnBoardCount() const { return unitsOnBoardCount; }
    Engine::Event<BattleEntity*> OnEntityPutToCellEvent;
    Engine::Event<BattleEntity*> OnEntityTakenFromCellEvent;
    Engine::Event<int> OnUnitsOnBoardChangedEvent;

    /// Layout tools: where the shop and the storage area belong along local Z.
    float ShopAreaLocalZ() const;
    float CellsTileStorageAreaLocalZ() const;

protected:
    void OnDestroy() override;

private:
    IMergeShopController* Shop() const;
    void SetUpShopArea();
    void SetUpStorageArea();
    void OnCellEntityPut(BattleEntity* const& entity);
    void OnCellEntityTaken(BattleEntity* const& entity);
    void CheckUnitsOnBoard();
    void ClearCells();
    bool Contains(const MergeCell& cell, Engine::Vector3 position) const;

    Engine::DI::Container* container = nullptr;
    const Balance::BalanceContainer* balance = nullptr;
    const Persistence::Storage* storage = nullptr;

    std::vector<std::unique_ptr<MergeCell>> cells; ///< creation order
    std::map<std::pair<int, int>, MergeCell*> cellsByPosition;
    std::vector<BattleEntity*> entitiesOnBoard;
    int unitsOnBoardCount = 0;
    int unitsOnBoardCountOld = 0;
};

} // namespace Game::Merge
