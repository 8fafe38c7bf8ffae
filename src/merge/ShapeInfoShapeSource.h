#pragma once

#include "balance/TileShape.h"
#include "battle/IEntityShapeSource.h"
#include "engine/di/Implements.h"

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine::DI {
class Container;
}

namespace Game::Merge {

/// Gives battle entities their footprints from the balance's shape table. A shape id the table does not
/// have (or a scope without the table) gives the single-cell default, so every unit can stand on and move
/// over the board.
class ShapeInfoShapeSource final : public Battle::IEntityShapeSource {
public:
    using Interfaces = Engine::DI::Implements<Battle::IEntityShapeSource>;

    explicit ShapeInfoShapeSource(Engine::DI::Container& container);
    explicit ShapeInfoShapeSource(const Balance::BalanceContainer& balance);

    /// The first shape of the table with that id; the table's default shape when it has none.
    const Balance::TileShape* FindShape(std::string_view id) const override;

private:
    const Balance::BalanceContainer* balance;
    Balance::TileShape fallback; ///< the default shape when there is no table
};

} // namespace Game::Merge
