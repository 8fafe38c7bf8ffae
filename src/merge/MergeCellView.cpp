/*
 * Shows one floor decoration for a cell, picked from its lock state and from whether a unit covers
 * it, and a separate picture for the cell's buff. The state setters change a field and call
 * RegenCell, which hides the decorations and turns on at most one. Init only stores its values, so
 * they become visible at Start or at the next state change.
 */
#include "merge/MergeCellView.h"

#include "balance/BalanceContainer.h"
#include "buffs/BuffsInfo.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/render/QuadRenderer.h"

#include <fmt/format.h>

namespace Game::Merge {

namespace {

using Tiles = std::vector<Engine::Ref<Engine::GameObject>>;

void Hide(const Engine::Ref<Engine::GameObject>& tile) {
    if (Engine::GameObject* object = tile.Get()) {
        object->SetActive(false);
    }
}

} // namespace

void Merge::MergeCellView::Inject(Engine::DI::Container& container) {
    balance = container.TryResolve<Balance::BalanceContainer>();
}

MergeCellView& Merge::MergeCellView::Init(int x, int z, Engine::Vector3 position, Engine::Vector2 size) {
    gameObject().SetName(fmt::format("{0}_{1}_{2}", "MergeCellView", x, z));
    type = CellType::Light;
    transform().SetPosition(position);
    cellSize = size;
    return *this;
}

void Merge::MergeCellView::RegenCell() {
    const Engine::Vector3 scale = transform().localScale();
    // The scale is half the cell size: a cell of 2 by 3 gets x = 1 and z = 1.5, and y stays as it
    // was.
    transform().SetLocalScale({cellSize.x * 0.5f, scale.y, cellSize.y * 0.5f});
    for (const Tiles* tiles : {&darkCellTiles, &lightCellTiles}) {
        for (const auto& tile : *tiles) {
            Hide(tile);
        }
    }
    Hide(lockedCellTile);
    // The lock wins over the type. A type set while the cell is locked is remembered and decides
    // the look once Unlock is called.
    if (!isUnlocked) {
        if (Engine::GameObject* locked = lockedCellTile.Get()) {
            locked->SetActive(true);
        }
        return;
    }
    const Tiles* tiles = type == CellType::Dark    ? &darkCellTiles
                         : type == CellType::Light ? &lightCellTiles
                                                   : nullptr;
    if (tiles == nullptr || tiles->empty()) {
        return;
    }
    // The tile is drawn anew on each call, so a cell may change its variant when a unit comes or
    // goes. The upper bound is excluded: three tiles give index 0 to 2.
    const int index = Engine::Random::Range(0, static_cast<int>(tiles->size()));
    if (Engine::GameObject* tile = (*tiles)[static_cast<std::size_t>(index)].Get()) {
        tile->SetActive(true);
    }
}

void Merge::MergeCellView::SetUnitToCell() {
    type = CellType::Dark;
    RegenCell();
}

void Merge::MergeCellView::RemoveUnitFromCell() {
    type = CellType::Light;
    RegenCell();
}

void Merge::MergeCellView::Unlock() {
    isUnlocked = true;
    RegenCell();
}

MergeCellView& Merge::MergeCellView::SetBuffMark(Buffs::EntityBuffType buffType) {
    const auto* buffs = balance == nullptr ? nullptr : balance->Get<Buffs::BuffsInfo>();
    // Without balance data, or with no picture for the buff, the mark is hidden. Inject therefore
    // has to come before this call for a mark to appear.
    const std::optional<std::string> picture =
        buffs == nullptr ? std::nullopt : buffs->GetBuffSpriteMonochrome(buffType);
    if (Engine::QuadRenderer* mark = buffMark.Get()) {
        mark->sprite = picture.value_or(std::string());
        mark->color = buffSpriteColor;
        mark->gameObject().SetActive(picture.has_value());
    }
    return *this;
}

Engine::GameObject* Merge::MergeCellView::ShownTile() const {
    for (const Tiles* tiles : {&darkCellTiles, &lightCellTiles}) {
        for (const auto& tile : *tiles) {
            if (tile && tile->activeSelf()) {
                return tile.Get();
            }
        }
    }
    return lockedCellTile && lockedCellTile->activeSelf() ? lockedCellTile.Get() : nullptr;
}

} // namespace Game::Merge
