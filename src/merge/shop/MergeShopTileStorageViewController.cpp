#include "merge/shop/MergeShopTileStorageViewController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/input/BoxCollider.h"
#include "merge/MergeCellView.h"
#include "merge/MergeCellsTileView.h"

namespace Game::Merge {

namespace {

/// A copy made through the scope when there is one, so that it receives its collaborators.
Engine::GameObject* MakeCopy(Engine::DI::Container* container, const std::string& name,
                             Engine::Transform& parent) {
    if (container != nullptr && !container->IsDisposed()) {
        return container->Instantiate(name, &parent);
    }
    return Engine::Instantiate(name, &parent);
}

/// Where the tile's first cell lies from the tile view, in cells, for a tile spanning `span` cells beyond
/// the first. The drag view opens the cells from the one under the pointer (shifted back for wide tiles),
/// and the picture must lie over exactly those: a tile one cell wide or deep starts at the pointer.
float FirstCellShift(int span) {
    return span == 0 ? 0.0f : static_cast<float>(1 - span) * 0.5f;
}

} // namespace

void MergeShopTileStorageViewController::Awake() {
    cellsBuffType = Buffs::EntityBuffType::None;
    if (Engine::GameObject* copy = MakeCopy(container, tileViewPrefab, transform())) {
        tileView = copy->GetComponent<Merge::MergeCellsTileView>();
    }
}

Engine::Transform* MergeShopTileStorageViewController::TileView() {
    Merge::MergeCellsTileView* view = tileView.Get();
    return view == nullptr ? nullptr : &view->transform();
}

void MergeShopTileStorageViewController::InitStorageArea() {
    DespawnStorageArea();
    if (Engine::GameObject* area = storageAreaView.Get()) {
        area->SetActive(true);
        // Room for a tile four cells wide and four deep; the picture lies on its local x-z plane.
        area->transform().SetLocalScale({cellSize.x * 4.0f, 1.0f, cellSize.y * 4.0f});
    }
}

void MergeShopTileStorageViewController::DespawnStorageArea() {
    for (const auto& cell : cells) {
        if (Merge::MergeCellView* view = cell.Get()) {
            Engine::Destroy(view->gameObject());
        }
    }
    cells.clear();
    if (Engine::GameObject* area = storageAreaView.Get()) {
        area->SetActive(false);
    }
}

void MergeShopTileStorageViewController::InitCellsTile(const Balance::TileShape& tile,
                                                       Buffs::EntityBuffType buffType) {
    cellsTile = tile;
    cellsBuffType = buffType;
    ResetCellsTilePosition();
    Engine::Transform* view = TileView();
    if (view == nullptr) {
        return;
    }
    const Engine::Vector3 p = view->position();
    const Engine::Vector2 s = cellSize;
    const float startX = p.x + s.x * FirstCellShift(tile.Width());
    const float startZ = p.z + s.y * FirstCellShift(tile.Height());
    for (const Balance::CellOffset& offset : tile.Shape()) {
        Engine::GameObject* copy = MakeCopy(container, mergeTileCellPrefab, *view);
        auto* cell = copy == nullptr ? nullptr : copy->GetComponent<Merge::MergeCellView>();
        if (cell == nullptr) {
            continue;
        }
        const Engine::Vector3 position{startX + s.x * static_cast<float>(offset.x), p.y + 0.1f,
                                       startZ + s.y * static_cast<float>(offset.y)};
        cell->Init(offset.x, offset.y, position, s).SetBuffMark(buffType);
        cells.emplace_back(cell);
    }
}

void MergeShopTileStorageViewController::ResetCellsTilePosition() {
    Engine::Transform* view = TileView();
    Engine::GameObject* area = storageAreaView.Get();
    if (view != nullptr && area != nullptr) {
        view->SetPosition(area->transform().position());
    }
}

void MergeShopTileStorageViewController::PlaceCellsTile() {
    if (Merge::MergeCellsTileView* view = tileView.Get()) {
        view->ShowBuildCellsEffect();
    }
}

} // namespace Game::Merge
