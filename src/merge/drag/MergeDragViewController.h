#pragma once

#include "balance/TileShape.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/PointerHandlers.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine {
class QuadRenderer;
}

namespace Game::Battle {
class BattleEntity;
}

namespace Game::Camera {
class CameraMoveController;
}

namespace Game::Merge {
class IMergeCellsController;
class IMergeShopTileStorageController;
class IUnlockCellsController;
class MergeGridUnitsController;
class MergeHighlightViewController;

class MergeCell;

/// Turns pointer gestures on the board into moves, merges and tile placements. It sits on an object whose
/// collider covers the board and the shop; the tile storage area's collider lies below it in the
/// hierarchy, so presses there reach it too.
///
/// A unit pressed on a cell or a shop place is held: it follows the pointer over an outline of its
/// footprint and, when released, moves to the cells under the pointer, merges with an equal unit there or
/// returns where it came from. Leaving the board's collider returns it at once. The tile pressed in the
/// storage area follows the pointer and, released wholly over the board, opens the cells under it.
class MergeDragViewController : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IDragHandler,
                                public Engine::IPointerUpHandler {
public:
    using BattleEntity = Battle::BattleEntity;

    /// Name of the outline's container object.
    static constexpr const char* UnitShapeContainerName = "UnitShapeContainer";

    // Designer values.
    /// Added to the pointer's hit point to place a held unit or tile.
    Engine::Vector3 draggingOffset = Engine::Vector3::Zero();
    /// Template of one outline cell: a flat picture one unit wide on its local x and z axes.
    std::string mergeUnitShape;

    /// Raised after every successful merge.
    Engine::Event<> OnMergedEvent;

    void Inject(Engine::DI::Container& container) override;

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::PointerEventData& eventData) override;

    BattleEntity* DraggedUnit() const { return draggedUnit.Get(); }
    MergeCell* UnitRootCell() const { return unitRootCell; }
    bool IsCellsTileHeld() const { return static_cast<bool>(cellsTileView); }
    Engine::Vector3 PointerPosition() const { return pointerPosition; }
    /// The outline's container while a unit is held, else nullptr.
    Engine::GameObject* UnitShape() const { return unitShape.Get(); }
    /// The outline cell for a footprint offset, or nullptr.
    Engine::QuadRenderer* UnitShapeCell(Balance::CellOffset offset) const;

protected:
    void Awake() override;

private:
    using Offsets = std::vector<Balance::CellOffset>;

    bool TryUpdateMousePosition(const Engine::PointerEventData& eventData, bool force);
    /// The cell under the event's hit point; nullptr when the pointer hits nothing.
    MergeCell* CellUnderPointer(const Engine::PointerEventData& eventData) const;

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

    bool TryUnlockCells();
    std::vector<MergeCell*> GetCellsForTilePosition(Engine::Vector3 position) const;
    void TryUpdateCellHighlightsForCellsTile(Engine::Vector3 hitPoint);
    void ReturnCellsTile();
    void SetStorageColliderEnabled(bool enabled);

    MergeHighlightViewController* Highlight();
    void DisableMoveHighlights();
    void LockCamera();
    void UnlockCamera();

    const Balance::BalanceContainer* balance = nullptr;
    IMergeShopTileStorageController* storage = nullptr;
    MergeGridUnitsController* units = nullptr;
    IMergeCellsController* cells = nullptr;
    IUnlockCellsController* unlockCells = nullptr;
    Camera::CameraMoveController* cameraMove = nullptr;
    Engine::Ref<MergeHighlightViewController> highlight;

    Engine::Ref<BattleEntity> draggedUnit;
    /// Set on pick-up and cleared only by a merge; harmless afterwards, since nothing is held then.
    MergeCell* unitRootCell = nullptr;
    Engine::Ref<Engine::Transform> cellsTileView;
    Engine::Vector3 pointerPosition = Engine::Vector3::Zero();
    /// The held unit's offset from its root cell's centre to the middle of its footprint.
    Engine::Vector3 draggedUnitOffset = Engine::Vector3::Zero();
    Engine::Ref<Engine::GameObject> unitShape;
    std::map<std::pair<int, int>, Engine::Ref<Engine::QuadRenderer>> unitShapeCells;
};

} // namespace Game::Merge
