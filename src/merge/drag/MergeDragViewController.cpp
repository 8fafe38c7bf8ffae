/*
 * Routes pointer presses, drags and releases to two drag helpers, one for units and one for the
 * waiting tile, and serves both as their view. The tile helper is asked first, and the unit helper
 * gets the gesture when the tile helper does not take it. The last accepted hit point is shared
 * state: the helpers read it back through the view, so it must be updated before they are told to
 * follow. Highlights and the camera lock are reached through the same view and may be absent.
 */
#include "merge/drag/MergeDragViewController.h"

#include "camera/CameraMoveController.h"
#include "engine/di/Container.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeHighlightViewController.h"

namespace Game::Merge {

void MergeDragViewController::Inject(Engine::DI::Container& container) {
    // A service that is not registered leaves a null pointer; the methods below check for it, so
    // the board can run without cells or a movable camera.
    cells = container.TryResolve<IMergeCellsController>();
    cameraMove = container.TryResolve<Camera::CameraMoveController>();
    unitDrag.Inject(container);
    tileDrag.Inject(container);
}

void MergeDragViewController::Awake() {
    highlight = GetComponent<MergeHighlightViewController>();
}

// ---- gestures ---------------------------------------------------------------------------------------

void MergeDragViewController::OnPointerDown(const Engine::PointerEventData& eventData) {
    // Forced, because a press in the storage area may hit an object other than this one and must
    // still move the stored point before a tile is picked up.
    TryUpdateMousePosition(eventData, true);
    if (tileDrag.TryPickUp(eventData.pointerCurrentRaycast.gameObject.Get())) {
        return;
    }
    unitDrag.Press(CellUnderPointer(eventData));
}

void MergeDragViewController::OnDrag(const Engine::PointerEventData& eventData) {
    if (tileDrag.IsHeld()) {
        // Unforced: a hit on nothing or on another object counts as leaving the board and ends the
        // hold here, without waiting for the release.
        if (!TryUpdateMousePosition(eventData, false)) {
            tileDrag.ReturnCellsTile();
            return;
        }
        tileDrag.Follow();
        return;
    }
    if (!unitDrag.IsHeld()) {
        return;
    }
    if (!TryUpdateMousePosition(eventData, false)) {
        unitDrag.ReturnToRootCell();
        return;
    }
    unitDrag.Follow();
}

void MergeDragViewController::OnPointerUp(const Engine::PointerEventData& eventData) {
    TryUpdateMousePosition(eventData, true);
    if (tileDrag.TryUnlockCells()) {
        return;
    }
    // With no unit held this changes nothing, so a release after an early return or a plain click
    // needs no check here.
    unitDrag.Release(CellUnderPointer(eventData));
}

// ---- pointer ----------------------------------------------------------------------------------------

bool MergeDragViewController::TryUpdateMousePosition(const Engine::PointerEventData& eventData, bool force) {
    const Engine::RaycastResult& hit = eventData.pointerCurrentRaycast;
    // A pointer over nothing has no hit point: the last accepted one stays.
    if (!hit.isValid()) {
        return false;
    }
    // Without force the hit must be on this very object; a refused hit leaves the stored point as
    // it was.
    if (!force && hit.gameObject.Get() != &gameObject()) {
        return false;
    }
    pointerPosition = hit.worldPosition;
    return true;
}

MergeCell* MergeDragViewController::CellUnderPointer(const Engine::PointerEventData& eventData) const {
    // Reads the event's own hit rather than the stored point, so a release off the board yields
    // nullptr and not the last cell passed over.
    const Engine::RaycastResult& hit = eventData.pointerCurrentRaycast;
    if (cells == nullptr || !hit.isValid()) {
        return nullptr;
    }
    return cells->TryGetCellAtPosition(hit.worldPosition);
}

// ---- shared with the drags --------------------------------------------------------------------------

MergeHighlightViewController* MergeDragViewController::Highlight() {
    if (!highlight) {
        // Added after this component: look again rather than drive no markers at all.
        highlight = GetComponent<MergeHighlightViewController>();
    }
    return highlight.Get();
}

void MergeDragViewController::DisableMoveHighlights() {
    if (MergeHighlightViewController* markers = Highlight()) {
        // Names just the two states that moving the pointer sets, so merge marks from the pick-up
        // survive each refresh.
        markers->TryDisableCellsHighlight(
            {MergeCellHighlightView::State::EnabledCell, MergeCellHighlightView::State::OccupiedCell});
    }
}

void MergeDragViewController::LockCamera() {
    if (cameraMove != nullptr) {
        cameraMove->LockCamera();
    }
}

void MergeDragViewController::UnlockCamera() {
    if (cameraMove != nullptr) {
        cameraMove->UnlockCamera();
    }
}

} // namespace Game::Merge
