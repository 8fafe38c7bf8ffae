#pragma once

#include "balance/BattleEntityInfo.h"
#include "balance/TileShape.h"
#include "engine/core/Component.h"

#include <optional>
#include <string>

namespace Game::Battle {

class IEntityShapeSource;

/// The cells an entity covers on the merge board.
class EntityShape : public Engine::Component {
public:
    void Inject(Engine::DI::Container& container) override;

    /// Takes the footprint named by the row's shape; without a shape source only the name is kept.
    void Init(const Balance::BattleEntityInfo& info);

    const std::optional<Balance::TileShape>& Shape() const { return shape; }
    const std::string& ShapeId() const { return shapeId; }

private:
    const IEntityShapeSource* shapes = nullptr;
    std::string shapeId;
    std::optional<Balance::TileShape> shape;
};

} // namespace Game::Battle
