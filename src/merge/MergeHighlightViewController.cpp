/*
 * Turns cell markers on and off during a drag. The two group operations walk cells obtained from
 * the cells controller and need it resolved, while the two single-cell setters work on the cell
 * they are given. Each checks the additional highlighting flag before changing a marker, and a
 * cell without a marker object is skipped.
 */
#include "merge/MergeHighlightViewController.h"

#include "engine/di/Container.h"
#include "merge/IMergeCellsController.h"
#include "merge/MergeCell.h"

#include <algorithm>

namespace Game::Merge {

void MergeHighlightViewController::Inject(Engine::DI::Container& container) {
    cells = container.TryResolve<IMergeCellsController>();
}

void MergeHighlightViewController::TryEnableCellsHighlight(const Battle::BattleEntity& draggedUnit) {
    if (!additionalCellHighlighting || cells == nullptr) {
        return;
    }
    for (Merge::MergeCell* cell : cells->GetCellsWithSameEntities(draggedUnit)) {
        if (MergeCellHighlightView* marker = cell->CellHighlightObject()) {
            marker->SetActive(true).SetState(State::SuitableCell);
        }
    }
}

void MergeHighlightViewController::TryDisableCellsHighlight(bool all, const std::vector<State>& states) {
    if (!additionalCellHighlighting || cells == nullptr) {
        return;
    }
    for (Merge::MergeCell* cell : cells->Cells()) {
        MergeCellHighlightView* marker = cell->CellHighlightObject();
        if (marker == nullptr) {
            continue;
        }
        // With `all` set, `states` is ignored; with it clear, an empty `states` switches nothing
        // off.
        if (all || std::find(states.begin(), states.end(), marker->HighlightState()) != states.end()) {
            marker->SetActive(false);
        }
    }
}

void MergeHighlightViewController::TrySetCellHighlight(const Merge::MergeCell& cell) {
    MergeCellHighlightView* marker = cell.CellHighlightObject();
    if (!additionalCellHighlighting || marker == nullptr) {
        return;
    }
    marker->SetState(cell.IsPlaceable() ? State::EnabledCell : State::OccupiedCell).SetActive(true);
}

void MergeHighlightViewController::TrySetCellHighlightForCellsTile(const Merge::MergeCell& cell) {
    MergeCellHighlightView* marker = cell.CellHighlightObject();
    if (!additionalCellHighlighting || marker == nullptr) {
        return;
    }
    // The reverse of the unit case: an unlocked cell is marked occupied because a tile has nothing
    // left to open there.
    marker->SetState(cell.IsUnlocked() ? State::OccupiedCell : State::EnabledCell).SetActive(true);
}

} // namespace Game::Merge
