#pragma once

#include "battle/IEntityShapeSource.h"
#include "engine/di/Implements.h"

namespace Game::Balance {
class BalanceContainer;
}

namespace Engine::DI {
class Container;
}

namespace Game::Merge {

/// Gives battle entities their footprints from the balance's shape table.
class ShapeInfoShapeSource final : public Battle::IEntityShapeSource {
public:
    using Interfaces = Engine::DI::Implements<Battle::IEntityShapeSource>;

    explicit ShapeInfoShapeSource(Engine::DI::Container& container);
    explicit ShapeInfoShapeSource(const Balance::BalanceContainer& balance) : balance(&balance) {}

    /// The first shape of the table with that id; nullptr without the table or such a shape.
    const Balance::TileShape* FindShape(std::string_view id) const override;

private:
    const Balance::BalanceContainer* balance;
};

} // namespace Game::Merge
