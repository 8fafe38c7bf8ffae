#pragma once

#include "engine/core/Template.h"

#include <string>
#include <vector>

namespace Game::Scenes {

/// Width of one entry of the upgrade track, in canvas units.
inline constexpr float MenuUpgradeRowWidth = 360.0f;
inline constexpr float MenuLevelMarkerWidth = 250.0f;
inline constexpr float MenuTrackHeight = 760.0f;

/// The pictures of the upgrades by stat; "attack" is listed before "attackrate", since a row takes the
/// first picture whose name contains its stat's key.
std::vector<std::string> MenuUpgradeSprites();

/// "MenuUpgradeView": one upgrade card of the track (its picture and bonus, the lock of a row not yet
/// reached, the mark of a bought row, and the buy panel with the title and the price in stars).
Engine::Template MenuUpgradeRowTemplate();
/// "MenuLevelView": the marker that opens a player level on the track.
Engine::Template MenuLevelMarkerTemplate();

} // namespace Game::Scenes
