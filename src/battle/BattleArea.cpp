/*
 * Tests whether a point or a living entity lies within a rectangle on the ground plane, ignoring
 * height.
 */
#include "battle/BattleArea.h"

#include "battle/BattleEntity.h"

namespace Game::Battle {

bool BattleArea::IsEntityInArea(const BattleEntity* entity) const {
    if (entity == nullptr || !entity->IsAlive()) {
        return false;
    }
    return IsPointInArea(entity->transform().position());
}

bool BattleArea::IsPointInArea(Engine::Vector3 point) const {
    // Size is the full extent: centre 0 and size 10 accept x between -5 and 5, excluding both.
    const float halfX = size.x / 2.0f;
    const float halfZ = size.z / 2.0f;
    return center.x - halfX < point.x && point.x < center.x + halfX && center.z - halfZ < point.z &&
           point.z < center.z + halfZ;
}

} // namespace Game::Battle
