#pragma once

#include "persistence/Storage.h"
#include "progress/ProgressSlot.h"

namespace Game::Merge::Data {

/// The 1-based location the player is in; 1 while no progress record exists. The one place the board
/// reads the progress record.
inline int CurrentLocation(const Vantorix::Persistence::Storage* storage) {
    const Game::Data::ProgressSlot* progress =
        storage == nullptr ? nullptr : storage->Get<Game::Data::ProgressSlot>();
    return progress == nullptr ? 1 : progress->CurrentLocation;
}

} // namespace Game::Merge::Data
