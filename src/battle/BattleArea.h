#pragma once

#include "engine/core/Component.h"
#include "engine/core/math/Vector3.h"

namespace Game::Battle {

class BattleEntity;

/// The region in which entities count as present on the battle field (x and z only).
class BattleArea : public Engine::Component {
public:
    BattleArea() = default;
    BattleArea(Engine::Vector3 center, Engine::Vector3 size) : center(center), size(size) {}

    /// Strictly inside on all four sides; an entity on the border is outside. False for nullptr.
    bool IsEntityInArea(const BattleEntity* entity) const;
    bool IsPointInArea(Engine::Vector3 point) const;

    Engine::Vector3 center;
    Engine::Vector3 size{10.0f, 0.0f, 10.0f};
};

} // namespace Game::Battle
