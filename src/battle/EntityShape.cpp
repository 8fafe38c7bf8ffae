/*
 * Looks up an entity's footprint by its shape name and keeps its own copy.
 */
#include "battle/EntityShape.h"

#include "battle/IEntityShapeSource.h"
#include "engine/di/Container.h"

namespace Game::Battle {

void EntityShape::Inject(Engine::DI::Container& container) {
    shapes = container.TryResolve<IEntityShapeSource>();
}

void EntityShape::Init(const Balance::BattleEntityInfo& info) {
    shapeId = info.Shape();
    const Balance::TileShape* found = shapes == nullptr ? nullptr : shapes->FindShape(shapeId);
    // Without a match the old footprint is dropped, so a repeated Init leaves nothing stale.
    if (found != nullptr) {
        shape = *found;
    } else {
        shape.reset();
    }
}

} // namespace Game::Battle
