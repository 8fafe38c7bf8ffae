#pragma once

#include "balance/EnumNames.h"

#include <array>

namespace Game::Data {

/// The phase of the current location.
enum class LocationState : int {
    LocationStarted = 0,
    WaitingBattle = 1,
    BattleInProgress = 2,
    WaitingChoosingCells = 3,
    WaitingPlacingCells = 4, ///< defined for the placing step; nothing enters it
    CellsPlaced = 5,
};

inline constexpr std::array<::Core::Balance::EnumName<LocationState>, 6> LocationStateNames{{
    {LocationState::LocationStarted, "LocationStarted"},
    {LocationState::WaitingBattle, "WaitingBattle"},
    {LocationState::BattleInProgress, "BattleInProgress"},
    {LocationState::WaitingChoosingCells, "WaitingChoosingCells"},
    {LocationState::WaitingPlacingCells, "WaitingPlacingCells"},
    {LocationState::CellsPlaced, "CellsPlaced"},
}};

inline std::string ToString(LocationState state) {
    return ::Core::Balance::EnumToString<LocationState>(LocationStateNames, state);
}

} // namespace Game::Data
