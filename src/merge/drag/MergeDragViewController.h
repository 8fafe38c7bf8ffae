#pragma once

#include "balance/TileShape.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/input/PointerHandlers.h"
#include "merge/drag/CellsTileDragController.h"
#include "merge/drag/IMergeDragView.h"
#include "merge/drag/MergeUnitDragController.h"

#include <string>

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
class MergeHighlightViewController;

class MergeCell;

/// Turns pointer gestures on the board into moves, merges and tile placements. It sits on an object whose
/// collider covers the board and the shop; the tile storage area's collider lies below it in the
/// hierarchy, so presses there reach it too.
///
/// It tracks the pointer and hands each gesture to the drag that owns it: a press in the storage area
/// picks the waiting tile up (CellsTileDragController), a press on a cell or a shop place picks its unit
/// up (MergeUnitDragController). Leaving the board's collider returns a held unit or tile at once.
class MergeDragViewController : public Engine::Component,
                                public Engine::IPointerDownHandler,
                                public Engine::IDragHandler,
                                public Engine::IPointerUpHandler,
                                public IMergeDragView {
public:
    using BattleEntity = Battle::BattleEntity;

    /// Name of the outline's container object.
    static constexpr const char* UnitShapeContainerName = MergeUnitDragController::UnitShapeContainerName;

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

    BattleEntity* DraggedUnit() const { return unitDrag.DraggedUnit(); }
    MergeCell* UnitRootCell() const { return unitDrag.UnitRootCell(); }
    bool IsCellsTileHeld() const { return tileDrag.IsHeld(); }
    Engine::Vector3 PointerPosition() const override { return pointerPosition; }
    /// The outline's container while a unit is held, else nullptr.
    Engine::GameObject* UnitShape() const { return unitDrag.UnitShape(); }
    /// The outline cell for a footprint offset, or nullptr.
    Engine::QuadRenderer* UnitShapeCell(Balance::CellOffset offset) const {
        return unitDrag.UnitShapeCell(offset);
    }

protected:
    void Awake() override;

private:
    bool TryUpdateMousePosition(const Engine::PointerEventData& eventData, bool force);
    /// The cell under the event's hit point; nullptr when the pointer hits nothing.
    MergeCell* CellUnderPointer(const Engine::PointerEventData& eventData) const;

    Engine::Vector3 HeldItemPosition() const override { return pointerPosition + draggingOffset; }
    MergeHighlightViewController* Highlight() override;
    void DisableMoveHighlights() override;
    void LockCamera() override;
    void UnlockCamera() override;
    Engine::Transform& OutlineParent() override { return transform(); }
    const std::string& OutlineCellTemplate() const override { return mergeUnitShape; }

    IMergeCellsController* cells = nullptr;
    Camera::CameraMoveController* cameraMove = nullptr;
    Engine::Ref<MergeHighlightViewController> highlight;
    Engine::Vector3 pointerPosition = Engine::Vector3::Zero();

    MergeUnitDragController unitDrag{*this, OnMergedEvent};
    CellsTileDragController tileDrag{*this};
};

} // namespace Game::Merge
