/*
 * Defines the phases of a location and the table that gives each its name, which ToString reads.
 */
#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Progress {

/// The phase of the current location.
enum class LocationState : int {
    LocationStarted = 0,
    WaitingBattle = 1,
    BattleInProgress = 2,
    WaitingChoosingCells = 3,
    WaitingPlacingCells = 4, ///< defined for the placing step; nothing enters it
    CellsPlaced = 5,
};

// The size is written out, so a new phase needs both an entry and a larger count.
// ProgressSlotCheck also uses this table to decide whether a stored number is a phase at all.
inline constexpr std::array<Balance::EnumName<LocationState>, 6> LocationStateNames{{
    {Progress::LocationState::LocationStarted, "LocationStarted"},
    {Progress::LocationState::WaitingBattle, "WaitingBattle"},
    {Progress::LocationState::BattleInProgress, "BattleInProgress"},
    {Progress::LocationState::WaitingChoosingCells, "WaitingChoosingCells"},
    {Progress::LocationState::WaitingPlacingCells, "WaitingPlacingCells"},
    {Progress::LocationState::CellsPlaced, "CellsPlaced"},
}};

inline std::string ToString(LocationState state) {
    return Balance::EnumToString<LocationState>(LocationStateNames, state);
}

} // namespace Game::Progress
