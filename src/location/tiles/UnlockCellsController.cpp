/*
 * Opens the cells under a dropped tile as a single step: TryUnlockCells checks the cells and both
 * save records first and only then changes anything, so a refusal leaves the board and the records
 * as they were. Each cell is written to the MergeSlot and opened on the board, and the phase
 * change comes last.
 */
#include "location/tiles/UnlockCellsController.h"

#include "engine/di/Container.h"
#include "logging/Log.h"
#include "merge/MergeCell.h"
#include "merge/MergeSlot.h"
#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

#include <algorithm>

namespace Game::Location::Tiles {

using Logging::Log;
using Logging::LogTag;
using Merge::MergeCell;

UnlockCellsController::UnlockCellsController(Engine::DI::Container& container)
    : storage(container.TryResolve<Persistence::Storage>()) {}

void UnlockCellsController::Start() {
    TakeSlots();
}

// Once both records are held they are reused; if either is missing, both are fetched again on the
// next call.
bool UnlockCellsController::TakeSlots() {
    if (mergeSlot != nullptr && progressSlot != nullptr) {
        return true;
    }
    mergeSlot = storage == nullptr ? nullptr : storage->Get<Merge::MergeSlot>();
    progressSlot = storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    if (mergeSlot == nullptr) {
        Log::TraceError(LogTag::Merge, "MergeSlot not found: unlocked cells cannot be saved.");
    }
    if (progressSlot == nullptr) {
        Log::TraceError(LogTag::Merge, "ProgressSlot not found!");
    }
    return mergeSlot != nullptr && progressSlot != nullptr;
}

bool UnlockCellsController::TryUnlockCells(const std::vector<MergeCell*>& cells,
                                           Buffs::EntityBuffType buffType) {
    if (std::any_of(cells.begin(), cells.end(), [](const MergeCell* cell) { return cell == nullptr; })) {
        Log::TraceError(LogTag::Merge, "A cell under the tile is missing: no cell is unlocked.");
        return false;
    }
    // Relies on the null check above, as it dereferences the cells.
    if (std::any_of(cells.begin(), cells.end(), [](const MergeCell* cell) { return cell->IsUnlocked(); })) {
        return false;
    }
    // Nothing opens that could not be saved: a cell opened only on screen would be lost on the next start.
    if (!TakeSlots()) {
        return false;
    }
    for (MergeCell* cell : cells) {
        mergeSlot->UnlockCell(cell->X(), cell->Z(), buffType);
        cell->UnlockCell().SetBuff(buffType);
    }
    // Set after the loop, so that whatever reacts to CellsPlaced finds the whole tile open. An
    // empty list also gets here and moves the location on.
    progressSlot->LocationState->SetValue(Progress::LocationState::CellsPlaced);
    return true;
}

} // namespace Game::Location::Tiles
