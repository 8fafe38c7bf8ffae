#pragma once

#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game::Merge {

/// The 1-based location the player is in; 1 while no progress record exists. The one place the board
/// reads the progress record.
inline int CurrentLocation(const Persistence::Storage* storage) {
    const Progress::ProgressSlot* progress =
        storage == nullptr ? nullptr : storage->Get<Progress::ProgressSlot>();
    return progress == nullptr ? 1 : progress->CurrentLocation;
}

} // namespace Game::Merge
