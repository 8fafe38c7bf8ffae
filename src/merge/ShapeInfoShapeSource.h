#pragma once

#include "battle/IEntityShapeSource.h"
#include "engine/di/Implements.h"

namespace Core::Balance {
class BalanceContainer;
}

namespace Engine::DI {
class Container;
}

namespace Game::Merge::Data {

/// Gives battle entities their footprints from the balance's shape table.
class ShapeInfoShapeSource final : public Battle::ViewController::IEntityShapeSource {
public:
    using Interfaces = Engine::DI::Implements<Battle::ViewController::IEntityShapeSource>;

    explicit ShapeInfoShapeSource(Engine::DI::Container& container);
    explicit ShapeInfoShapeSource(const ::Core::Balance::BalanceContainer& balance) : balance(&balance) {}

    /// The first shape of the table with that id; nullptr without the table or such a shape.
    const TileShape* FindShape(std::string_view id) const override;

private:
    const ::Core::Balance::BalanceContainer* balance;
};

} // namespace Game::Merge::Data
