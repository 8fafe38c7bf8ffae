#pragma once

#include "balance/TileShape.h"

#include <string_view>

namespace Game::Battle {

/// Where entity footprints come from: the board's shape table registers an adapter under this interface.
/// Kept as an interface because the shape table lives with the board, which builds on the battle.
class IEntityShapeSource {
public:
    virtual ~IEntityShapeSource() = default;
    /// The footprint named `id`; the board's source gives its single-cell default for an unknown id.
    /// nullptr leaves the entity without a footprint.
    virtual const Balance::TileShape* FindShape(std::string_view id) const = 0;
};

} // namespace Game::Battle
