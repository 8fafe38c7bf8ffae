#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/di/Implements.h"
#include "merge/IMergeShopTileStorageController.h"
#include "merge/IMergeTileStorageAreaLayout.h"

#include <string>
#include <vector>

namespace Game::Merge {
class MergeCellView;
class MergeCellsTileView;

/// The area below the board where the chosen cell tile waits, drawn as its cells, until the player drags
/// it onto the board. The area's collider tells the drag view that the tile was picked up.
class MergeShopTileStorageViewController : public Engine::Component,
                                           public IMergeShopTileStorageController,
                                           public IMergeTileStorageAreaLayout {
public:
    using Interfaces = Engine::DI::Implements<IMergeShopTileStorageController, IMergeTileStorageAreaLayout>;

    // Designer values.
    std::string mergeTileCellPrefab; ///< template with a MergeCellView, one copy per tile cell
    std::string tileViewPrefab;      ///< template with a MergeCellsTileView
    /// The area's visible object: a flat picture one unit wide on its local x and z axes.
    Engine::Ref<Engine::GameObject> storageAreaView;
    /// Under the drag view's object, so that presses on it reach the drag view.
    Engine::Ref<Engine::BoxCollider> areaCollider;

    void Inject(Engine::DI::Container& container) override { this->container = &container; }

    // IMergeShopTileStorageController
    Engine::BoxCollider* AreaCollider() override { return areaCollider.Get(); }
    Engine::Transform* TileView() override;
    Engine::Vector2 CellSize() const override { return cellSize; }
    const std::optional<Balance::TileShape>& CellsTile() const override { return cellsTile; }
    Buffs::EntityBuffType CellsBuffType() const override { return cellsBuffType; }
    void InitStorageArea() override;
    void DespawnStorageArea() override;
    void InitCellsTile(const Balance::TileShape& cellsTile, Buffs::EntityBuffType buffType) override;
    void ResetCellsTilePosition() override;
    void PlaceCellsTile() override;

    // IMergeTileStorageAreaLayout
    void SetCellSize(Engine::Vector2 size) override { cellSize = size; }

    /// The views of the waiting tile's cells, in the tile's offset order.
    const std::vector<Engine::Ref<Merge::MergeCellView>>& Cells() const { return cells; }

protected:
    void Awake() override;

private:
    Engine::DI::Container* container = nullptr;
    Engine::Ref<Merge::MergeCellsTileView> tileView;
    Engine::Vector2 cellSize{1.0f, 1.0f};
    std::optional<Balance::TileShape> cellsTile;
    Buffs::EntityBuffType cellsBuffType = Buffs::EntityBuffType::None;
    std::vector<Engine::Ref<Merge::MergeCellView>> cells;
};

} // namespace Game::Merge
