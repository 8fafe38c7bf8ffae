#pragma once

#include "balance/TileShape.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {
class GameObject;
class QuadRenderer;
namespace DI {
class Container;
}
} // namespace Engine

namespace Game::Balance {
class BalanceContainer;
}

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Merge {
class IMergeCellsController;
class IMergeDragView;
class MergeCell;
class MergeGridUnitsController;

/// Holds a unit picked up from a cell or a shop place: it follows the pointer over an outline of its
/// footprint and, when dropped, moves to the cells under the pointer, merges with an equal unit there or
/// returns where it came from.
class MergeUnitDragController {
public:
    using BattleEntity = Battle::BattleEntity;

    /// Name of the outline's container object.
    static constexpr const char* UnitShapeContainerName = "UnitShapeContainer";

    /// `merged` is raised after every successful merge.
    MergeUnitDragController(IMergeDragView& view, Engine::Event<>& merged) : view(view), merged(merged) {}

    void Inject(Engine::DI::Container& container);

    bool IsHeld() const { return static_cast<bool>(draggedUnit); }
    BattleEntity* DraggedUnit() const { return draggedUnit.Get(); }
    MergeCell* UnitRootCell() const { return unitRootCell; }
    /// The outline's container while a unit is held, else nullptr.
    Engine::GameObject* UnitShape() const { return unitShape.Get(); }
    /// The outline cell for a footprint offset, or nullptr.
    Engine::QuadRenderer* UnitShapeCell(Balance::CellOffset offset) const;

    /// A press on `cell` (nullptr off the board): picks its unit up, or, with a unit held, merges it there or
    /// returns it.
    void Press(MergeCell* cell);
    /// Moves the held unit to the pointer and marks the cells its footprint would cover.
    void Follow();
    /// A release over `cell` (nullptr off the board): drops the held unit there when its footprint fits,
    /// else merges it there or returns it.
    void Release(MergeCell* cell);
    /// Drops the held unit back on the root cell it was taken from.
    void ReturnToRootCell();

private:
    using Offsets = std::vector<Balance::CellOffset>;

    void PickUp(MergeCell& cell);
    std::optional<Offsets> HeldUnitFootprint() const;
    /// A single cell at a shop place, else the held unit's footprint; none without a held footprint.
    std::optional<Offsets> PlacementOffsets(const MergeCell& rootCell) const;
    bool AllCellsInShapeIsPlaceable(const MergeCell& rootCell) const;
    static bool IsHiddenShopPlace(const MergeCell& cell);
    void TrySetUnitToCell(MergeCell* cell);
    void MergeUnitOrReturnUnitToCell(MergeCell* cell);
    void PlaceDraggedUnitAtPointer();

    void CreateUnitShape();
    void DestroyUnitShape();
    Engine::Vector3 UnitShapeOffset(const BattleEntity& unit) const;
    void TryUpdateCellHighlights(Engine::Vector3 hitPoint);

    IMergeDragView& view;
    Engine::Event<>& merged;
    const Balance::BalanceContainer* balance = nullptr;
    MergeGridUnitsController* units = nullptr;
    IMergeCellsController* cells = nullptr;

    Engine::Ref<BattleEntity> draggedUnit;
    /// Set on pick-up and cleared only by a merge; harmless afterwards, since nothing is held then.
    MergeCell* unitRootCell = nullptr;
    /// The held unit's offset from its root cell's centre to the middle of its footprint.
    Engine::Vector3 draggedUnitOffset = Engine::Vector3::Zero();
    Engine::Ref<Engine::GameObject> unitShape;
    std::map<std::pair<int, int>, Engine::Ref<Engine::QuadRenderer>> unitShapeCells;
};

} // namespace Game::Merge
